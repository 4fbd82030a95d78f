/*
 * Checks how files are replaced, created and opened inside a temporary root, which lets the tests
 * use short relative paths. Replacing has to go through a symbolic link to its target and keep the
 * old content when the disk fills up.
 */
#include "core/files.h"

#include <gtest/gtest.h>

#include "support/temporary_root.h"

namespace qelm::test {
namespace {

namespace fs = std::filesystem;

TEST(Files, ReplacingKeepsPermissionsAndLinks) {
  const TemporaryRoot root;
  putFile("real/file", "old");
  fs::permissions("real/file", fs::perms{0640});
  fs::create_symlink("real/file", "link");

  EXPECT_EQ(replaceFile("link", "new"), kSuccess);
  EXPECT_TRUE(fs::is_symlink("link"));
  EXPECT_EQ(contentOf("real/file"), "new");
  EXPECT_EQ(fs::status("real/file").permissions(), fs::perms{0640});

  EXPECT_EQ(replaceFile("missing/file", "new"), kCannotOpen);
  EXPECT_EQ(replaceFile("real", "new"), kCannotOpen);
}

TEST(Files, AFullDiskLeavesNothingHalfWritten) {
  const TemporaryRoot root;
  putFile("kept", "old");
  {
    const FullDisk full{2};
    EXPECT_EQ(replaceFile("kept", "new"), kFileIoError);
    EXPECT_EQ(writeFile("fresh", asBytes("new")), kFileIoError);
  }
  EXPECT_EQ(contentOf("kept"), "old");
  // The one entry is "kept", so neither "fresh" nor any temporary file was left behind by the
  // failed writes.
  EXPECT_EQ(std::distance(fs::directory_iterator{"."}, {}), 1);
}

TEST(Files, OnlyTheFileNameIsTriedInLowerCase) {
  const TemporaryRoot root;
  putFile("DISK/data.txt", "");
  putFile("other/data.txt", "");
  EXPECT_TRUE(cfopen("DISK/DATA.TXT", "r"));
  // The directory on disk is "other", and only the last part of a path is retried in lower case.
  EXPECT_FALSE(cfopen("OTHER/DATA.TXT", "r"));
  EXPECT_EQ(directoryGenerator("name20", 5), "name05");
}

}  // namespace
}  // namespace qelm::test
