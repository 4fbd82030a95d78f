/*
 * Moves two SNMP files into and out of mode page 0x3E06. The page body keeps the first file at
 * bytes 16 to 4111 and the second at 4112 to 4367. Setting replaces only the areas whose files are
 * named, and a file that cannot be read leaves the array unchanged.
 */
#include <qelm/snmp.h>

#include "support/test_array.h"

namespace qelm::test {
namespace {

TEST(SnmpConfig, OneFileReplacesItsAreaAndNothingElse) {
  TestArray array{kKX330Fibre};
  array->page(0x3E06).image().fill(4, 4368, 'o');
  putFile("in", "abc\n");
  ASSERT_EQ(KX_SetSnmpConfig(kUnit, "in", ""), 0U);
  const sim::Image& sent = array->lastWrite(0x3E06).body;
  EXPECT_EQ(sent.hex(15, 6), "6F 61 62 63 0A 00");
  EXPECT_EQ(sent.slice(20, 4092), sim::Image(4092));
  EXPECT_EQ(sent.slice(4112), sim::Image(260, 'o'));
  EXPECT_TRUE(array->commands(Op::SynchronizeCache).empty());

  ASSERT_EQ(KX_SnmpConfigOutput(kUnit, "out1", "out2"), 0U);
  EXPECT_EQ(contentOf("out1"), "abc\n");
  EXPECT_EQ(contentOf("out2"), std::string(255, 'o'));
}

TEST(SnmpConfig, LongFilesAreCutAndOutputEndsAtTheEndOfFileMark) {
  TestArray array;
  putFile("in1", std::string(5000, 'a'));
  // The first area may fill up without a NUL, but the second holds 255 characters and a NUL. The
  // 0x1A is stored like other bytes and ends the text only on output.
  putFile("in2", "b\x1A" + std::string(300, 'c'));
  ASSERT_EQ(KX_SetSnmpConfig(kUnit, "in1", "in2"), 0U);
  EXPECT_EQ(array->lastWrite(0x3E06).body.hex(4111, 4), "61 62 1A 63");
  EXPECT_EQ(array->lastWrite(0x3E06).body.hex(4366, 2), "63 00");
  ASSERT_EQ(KX_SnmpConfigOutput(kUnit, nullptr, "out2"), 0U);
  EXPECT_EQ(contentOf("out2"), "b");

  EXPECT_EQ(KX_SnmpConfigOutput(kUnit, "out1", "missing/out2"), 260U);
  EXPECT_EQ(contentOf("out1"), std::string(4096, 'a'));
  EXPECT_EQ(KX_SnmpConfigOutput(kUnit, "/dev/full", nullptr), 265U);
  // One byte less than the 4372 of the page body, behind the 16 bytes in front of it.
  array->inject({.op = Op::ModeSense, .page = 0x3E06, .editReply = sim::cutTo(16 + 4371)});
  EXPECT_EQ(KX_SnmpConfigOutput(kUnit, "out1", nullptr), 0x40000U);
}

TEST(SnmpConfig, KX220NeedsRecentSnmpMicrocodeAndFlushesItsCacheFirst) {
  // The number has to be 06 or later and the first digit 4. The number is judged first, so 0405/A,
  // which lacks both, gives 257.
  for (const auto& [revision, result] :
       {std::pair{"4406/A", 0U}, {"0406/A", 267U}, {"4405/A", 257U}, {"0405/A", 257U}}) {
    SCOPED_TRACE(revision);
    TestArray array{{.revision = revision}};
    putFile("in", "abc");
    EXPECT_EQ(KX_SnmpConfigOutput(kUnit, "out", nullptr), result);
    EXPECT_EQ(KX_SetSnmpConfig(kUnit, "in", nullptr), result);
    ASSERT_EQ(array->changesSent(), result == 0 ? 1U : 0U);
    EXPECT_EQ(array->commands(Op::SynchronizeCache).size(), array->changesSent());
  }
}

TEST(SnmpConfig, NothingIsWrittenUnlessEveryFileCanBeRead) {
  TestArray array;
  putFile("in", "abc");
  EXPECT_EQ(KX_SetSnmpConfig("unknown", nullptr, nullptr), 4U);
  EXPECT_EQ(KX_SetSnmpConfig(kUnit, "", nullptr), 258U);
  EXPECT_EQ(KX_SnmpConfigOutput(kUnit, nullptr, ""), 258U);
  EXPECT_EQ(KX_SetSnmpConfig(kUnit, "in", "missing"), 260U);
  EXPECT_EQ(KX_SetSnmpConfig(kUnit, ".", "in"), 260U);
  EXPECT_TRUE(array->commands().empty());

  // A regular file that opens, but whose first byte cannot be read.
  EXPECT_EQ(KX_SetSnmpConfig(kUnit, "in", "/proc/self/mem"), 260U);
  EXPECT_EQ(array->changesSent(), 0U);
}

}  // namespace
}  // namespace qelm::test
