/*
 * Writes two command devices to page 0x3E20 and reads them back under several microcode revisions.
 * The revision decides whether the calls are supported, how wide an lu is, and whether option 6
 * must be enabled before a read shows what the page holds. Refused writes must leave the array
 * unchanged.
 */
#include <qelm/command_device.h>

#include "core/text.h"
#include "sim/families/options.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

// What a read gives, as "plov_lite mode / valid lu security / valid lu security / sequence".
std::string readDevices() {
  // Mode starts at 9 so that a read which skipped the field would show up in the text.
  CommandDevice d{.mode = 9};
  EXPECT_EQ(KX_GetCommandDevice(kUnit, &d), 0U);
  return formatText("%d %d / %d %d %d / %d %d %d / %s", d.plov_lite, d.mode, d.valid[0], d.lu[0],
                    d.security[0], d.valid[1], d.lu[1], d.security[1], d.sequence_no);
}

TEST(CommandDevice, AnOlderKX330ShowsThemOnlyWithTheOption) {
  TestArray array{{.revision = "055C/Z"}};
  const CommandDevice devices{0, 2, {1, 1}, {255, 7}, {0, 1}, "0042"};
  ASSERT_EQ(KX_SetCommandDevice(kUnit, &devices), 0U);
  EXPECT_EQ(array->writes().size(), 1U);
  // Each device takes four bytes here: valid, a one-byte lu, security and a zero. The mode comes
  // first and the sequence number last, as text.
  EXPECT_EQ(array->lastWrite(0x3E20).body.hex(8, 16),
            "02 00 00 00 01 FF 00 00 01 07 01 00 30 30 34 32");
  EXPECT_EQ(readDevices(), "0 0 / 0 0 0 / 0 0 0 / ");
  array->family<sim::Options>().enable(6);
  EXPECT_EQ(readDevices(), "1 0 / 1 255 0 / 1 7 1 / 0042");
}

TEST(CommandDevice, NewerMicrocodeNeedsNoOption) {
  {
    TestArray array{{.revision = "055D/A"}};
    EXPECT_EQ(readDevices(), "1 0 / 0 0 0 / 0 0 0 / ");
  }
  TestArray array{{.revision = "0651/A"}};
  const CommandDevice devices{0, 1, {1, 0}, {300, -1}, {1, 1}, "0042"};
  ASSERT_EQ(KX_SetCommandDevice(kUnit, &devices), 0U);
  // An lu is two bytes wide on this revision, so 300 becomes 01 2C. The -1 is accepted as FF FF
  // because its entry is not valid, and the security values of 1 go out as 0.
  EXPECT_EQ(array->lastWrite(0x3E20).body.hex(12, 9), "01 01 2C 00 00 FF FF 00 00");
  EXPECT_EQ(readDevices(), "1 0 / 1 300 0 / 0 65535 0 / ");
}

TEST(CommandDevice, RefusalsWriteNothing) {
  // The largest lu is 255 on 0559 and 65535 on 0653, and going past it gives 258. Revisions 0409
  // and 0650 give 257 for an lu of 1, which would fit.
  const struct {
    const char* revision;
    int lu;
    KXResult result;
  } cases[] = {{"0559/A", 256, 258},
               {"0559/A", -1, 258},
               {"0653/A", 65536, 258},
               {"0409/A", 1, 257},
               {"0650/Z", 1, 257}};
  for (const auto& [revision, lu, result] : cases) {
    TestArray array{{.revision = revision}};
    CommandDevice devices{.valid = {0, 1}, .lu = {0, lu}};
    EXPECT_EQ(KX_SetCommandDevice(kUnit, &devices), result) << revision;
    EXPECT_EQ(array->changesSent(), 0U);
    EXPECT_EQ(KX_GetCommandDevice(kUnit, &devices), result == 257 ? 257U : 0U);
    // The record went in with a bad lu, so a read must clear it even when it returns 257.
    EXPECT_EQ(devices.lu[1], 0);
  }
}

}  // namespace
}  // namespace qelm::test
