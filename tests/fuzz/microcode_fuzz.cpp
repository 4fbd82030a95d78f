// Microcode disks, from joining them to sending their blocks. An input is the choice of a model,
// and then files: each the choice of a disk and of a name, its content, and a separator.
#include <qelm/microcode.h>

#include "fuzz/harness.h"
#include "ops/microcode/microcode_set.h"
#include "support/microcode_disks.h"
#include "support/room.h"
#include "support/test_array.h"

namespace qelm::fuzz {
namespace {

namespace fs = std::filesystem;
using test::kUnit;

constexpr std::string_view kSeparator = "\n--\n";
constexpr const char* kDisks[] = {"d01", "d02", "d03"};

const sim::Profile kProfiles[] = {{.revision = "0409/A", .dual = false},
                                  {.revision = "0559/A", .dual = false},
                                  {.revision = "0653/A", .dual = false}};

// The names on a disk never come from the input, which could otherwise write anywhere.
std::vector<std::string_view> fileNames(const sim::Profile& profile) {
  const MicrocodeSet& set = microcodeSetOf(static_cast<Model>(profile.model()));
  std::vector<std::string_view> names{set.startFile, "END.DAT", "end.dat", "mainprg.dat"};
  names.insert(names.end(), set.manageSources.begin(), set.manageSources.end());
  names.insert(names.end(), set.programs.begin(), set.programs.end());
  return names;
}

// The first block and the last, which is found only by going over all files.
KXResult download() {
  int count = 0;
  if (KXResult rc = checked(KX_MicroFileConcat2(kUnit, kDisks[0]))) return rc;
  checked(KX_GetNewMicroRevision(test::Room{QELM_MICRO_REVISION_SIZE}));
  if (KXResult rc = checked(KX_GetMicroDownloadCount(kUnit, &count))) return rc;
  if (KXResult rc = checked(KX_MicroDownload(kUnit, 0, 0, 0))) return rc;
  checked(KX_MicroDownload(kUnit, count - 1, 0, 0));
  return 0;
}

}  // namespace

std::vector<std::string> seeds() {
  std::vector<std::string> all;
  for (const sim::Profile& profile : kProfiles) {
    useArray(profile);
    test::putDisksFor(profile);
    require(download() == 0, "the sample can be downloaded");

    std::string seed = choice(all.size());
    const auto names = fileNames(profile);
    for (size_t disk = 0; disk < std::size(kDisks); ++disk) {
      for (size_t name = 0; name < names.size(); ++name) {
        const fs::path file = fs::path{kDisks[disk]} / names[name];
        if (!fs::exists(file)) continue;
        seed += choice(disk) + choice(name) + test::contentOf(file).append(kSeparator);
      }
    }
    all.push_back(seed);
  }
  return all;
}

void run(Input input) {
  const sim::Profile& profile = input.oneOf(kProfiles);
  useArray(profile);
  fs::remove_all("micro");
  for (const char* disk : kDisks) fs::remove_all(disk);

  const auto names = fileNames(profile);
  while (!input.empty()) {
    const fs::path disk = input.oneOf(kDisks);
    const std::string_view name = input.oneOf(names);
    test::putFile(disk / name, input.until(kSeparator));
  }
  download();
}

}  // namespace qelm::fuzz
