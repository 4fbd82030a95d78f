/*
 * Defines, reads and removes the link to a partner array in page 0x3E24. The KX330 and KX440 lay
 * the page out differently and hide the link on reading until option 8 or option 9, respectively,
 * is enabled. A write works without the option, so the tests write first, see an empty read,
 * enable the option and read again.
 */
#include <qelm/remote_path.h>

#include "core/text.h"
#include "sim/families/options.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

constexpr ZelkSrcArrayUnit kPartner{0, 7, "87654321", "0099", {{3, 1, 2, 3, 4}, {3, 0, 5, 6, 7}}};

// What a read gives, as "option / this array / partner / path 0 / path 1".
std::string readLink() {
  // The -1 is a marker that a read must replace, with 0 when the option is off.
  ZelkSrcInfo info{.self_detect_id = -1};
  EXPECT_EQ(KX_GetZelkSrcPath(kUnit, &info), 0U);
  const ZelkSrcArrayUnit& partner = info.arrayunit[0];
  std::string text =
      formatText("%d / %d,%s,%s / %d,%d,%s,%s", info.zelksrc_option, info.self_detect_id,
                 info.self_serial_no, info.self_sequence_no, partner.valid, partner.other_detect_id,
                 partner.other_serial_no, partner.other_sequence_no);
  for (const auto [status, ctl, port, otherCtl, otherPort] : partner.path) {
    text += formatText(" / %d%d%d%d%d", status, ctl, port, otherCtl, otherPort);
  }
  return text;
}

TEST(RemotePath, KX330DefinesAndRemoves) {
  TestArray array{kKX330Fibre};
  array->page(0x3E25).image().put8(7, 5);
  ASSERT_EQ(KX_SetZelkSrcPath(kUnit, &kPartner), 0U);
  // The serial number is cut to its first four digits, 8765, ahead of the sequence number. Each
  // path takes five bytes, and its status of 3 goes out as 01.
  EXPECT_EQ(array->lastWrite(0x3E24).body.hex(8, 22),
            "00 00 00 07 38 37 36 35 30 30 39 39 01 01 02 03 04 01 00 05 06 07");
  EXPECT_EQ(readLink(), "0 / 0,, / 0,0,, / 00000 / 00000");
  array->family<sim::Options>().enable(8);
  EXPECT_EQ(readLink(), "1 / 5,1234,0001 / 1,7,8765,0099 / 11234 / 10567");

  // Byte 20 is the status of path 0. Removal puts 01 in byte 8 and clears the bytes around this
  // one, but must leave AA standing here.
  array->page(0x3E24).image().put8(20, 0xAA);
  ASSERT_EQ(KX_DelZelkSrcPath(kUnit), 0U);
  EXPECT_EQ(array->lastWrite(0x3E24).body.hex(8, 14), "01 00 00 00 00 00 00 00 00 00 00 00 AA 00");
  EXPECT_EQ(readLink(), "1 / 5,1234,0001 / 0,0,, / 00000 / 00000");
}

TEST(RemotePath, KX440NeedsOption9AndIgnoresWhatItsPageLacks) {
  TestArray array;
  ZelkSrcArrayUnit partner = kPartner;
  // This page has no room for the partner's id or a path's own controller number, so -1 is not
  // refused in either field.
  partner.other_detect_id = partner.path[0].self_ctl_no = -1;
  ASSERT_EQ(KX_SetZelkSrcPath(kUnit, &partner), 0U);
  const sim::Image sent = array->lastWrite(0x3E24).body;
  EXPECT_EQ(sent.text(20, 12), "009987654321");
  EXPECT_EQ(sent.hex(32, 4) + '/' + sent.hex(48, 4), "01 02 03 04/01 05 06 07");
  array->family<sim::Options>().enable(8);
  EXPECT_EQ(readLink(), "0 / 0,, / 0,0,, / 00000 / 00000");
  array->family<sim::Options>().enable(9);
  // The controller number of a path comes from its position: path 1 was given as controller 0 but
  // reads back as 1.
  EXPECT_EQ(readLink(), "1 / 0,44001234,0001 / 1,0,87654321,0099 / 10234 / 11567");
}

TEST(RemotePath, RefusalsWriteNothing) {
  {
    TestArray array{kKX220Fibre};
    ZelkSrcInfo info;
    EXPECT_EQ(KX_GetZelkSrcPath(kUnit, &info), 257U);
    EXPECT_EQ(KX_SetZelkSrcPath(kUnit, &kPartner), 257U);
    EXPECT_EQ(KX_DelZelkSrcPath(kUnit), 257U);
    EXPECT_TRUE(array->commands().empty());
  }
  TestArray array{kKX330Fibre};
  // On the KX330 these fields are one byte wide, so 256 is the first value that does not fit.
  for (const ZelkSrcArrayUnit& bad :
       {ZelkSrcArrayUnit{.other_detect_id = 256}, {.path = {{}, {.other_port_no = 256}}}}) {
    EXPECT_EQ(KX_SetZelkSrcPath(kUnit, &bad), 258U);
  }
  // Path 1 ends at page byte 29, so the page needs 30 bytes and this cut leaves it one short.
  array->inject({.page = 0x3E24, .editReply = sim::cutTo(16 + 29)});
  EXPECT_EQ(KX_SetZelkSrcPath(kUnit, &kPartner), 0xFFFFFFFFU);
  EXPECT_EQ(array->changesSent(), 0U);
}

}  // namespace
}  // namespace qelm::test
