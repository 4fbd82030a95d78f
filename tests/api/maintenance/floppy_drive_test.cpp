#include "sim/families/floppy_drive.h"

#include <qelm/floppy_test.h>

#include "support/test_array.h"

namespace qelm::test {
namespace {

namespace fs = std::filesystem;

TEST(FloppyTest, LeavesTheAnswerInAFileNamedByTheArgument) {
  TestArray array{{.revision = "0504/A"}};
  array->family<sim::FloppyDrive>().status = {0x10, 0x91};
  int status = -1;
  EXPECT_EQ(KX_FDDTest(kUnit, 0, &status), 0U);
  EXPECT_EQ(status, 0x10);
  EXPECT_EQ(array->commands(Op::Diagnostic).at(0).data.hex(),
            "FC 00 00 0C 01 00 00 00 00 00 00 00 00 00 00 00");
  const std::string answer = contentOf("fdddiag.00");
  EXPECT_EQ(answer.substr(0, 6), std::string("\xFC\x00\x00\x3C\x10\x05", 6));
  EXPECT_EQ(answer.substr(46), "\x2E\x2F");

  EXPECT_EQ(KX_FDDTest(kUnit, -1, &status), 0U);
  EXPECT_EQ(contentOf("fdddiag.01"), answer);  // although controller 0 ran it

  array.unplug(0);
  EXPECT_EQ(KX_FDDTest(kUnit, -1, &status), 0U);
  EXPECT_EQ(status, 0x91);
  EXPECT_EQ(contentOf("fdddiag.01").substr(4), "\x91" + answer.substr(5));
}

TEST(FloppyTest, ServesOnlyAKX330From0504) {
  for (const auto& [revision, result] :
       {std::pair{"0503/A", 257U}, {"0409/A", 257U}, {"0653/A", 279U}}) {
    TestArray array{{.revision = revision}};
    int status = -1;
    EXPECT_EQ(KX_FDDTest(kUnit, 0, nullptr), 258U);
    EXPECT_EQ(KX_FDDTest(kUnit, 0, &status), result) << revision;
    EXPECT_EQ(array->commands().size(), result == 279 ? 0U : 1U);
  }
}

TEST(FloppyTest, ReportsAShortAnswerAndAFileThatFails) {
  TestArray array{kKX330Scsi};
  int status = -1;
  array->inject({.op = Op::Diagnostic, .editReply = sim::cutTo(47)});
  EXPECT_EQ(KX_FDDTest(kUnit, 0, &status), 0x40000U);
  EXPECT_EQ(status, -1);
  EXPECT_FALSE(fs::exists("fdddiag.00"));

  fs::create_directory("fdddiag.01");
  EXPECT_EQ(KX_FDDTest(kUnit, 1, &status), 260U);
  EXPECT_EQ(status, 0);

  const FullDisk fullDisk{20};
  EXPECT_EQ(KX_FDDTest(kUnit, 0, &status), 265U);
  EXPECT_FALSE(fs::exists("fdddiag.00"));
}

}  // namespace
}  // namespace qelm::test
