/*
 * Exercises settings that belong to one controller: its LAN addresses, its port rates and its
 * running options. The caller names a controller, and the tests look at that controller's copy of
 * the page to see that the change landed there and that neighbouring bytes survived. Model,
 * controller number and values are checked before a change is sent, and each kind of refusal has
 * its own result.
 */
#include <qelm/lan.h>
#include <qelm/running_options.h>
#include <qelm/sync_control.h>

#include "core/text.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

using sim::Image;

// The ether text is not an address, yet writes accept it: the hardware address that goes out is
// the one already in the page.
constexpr LANInformation kLan{2, "192.0.2.10", "255.255.0.0", "192.0.2.254", "ignored", 0};

TEST(Lan, GoesToTheNamedControllerAlone) {
  TestArray array{kKX330Scsi};
  ASSERT_EQ(KX_SetLANInformation(kUnit, 1, &kLan, 1), 0U);
  ASSERT_EQ(array->writes().size(), 1U);
  const sim::PageWrite sent = array->lastWrite(0x3B);
  EXPECT_EQ(sent.controller, 1);
  // From byte 207 come the address, subnet mask and gateway at four bytes each, then six bytes of
  // hardware address and the dhcp value, 02.
  EXPECT_EQ(sent.body.hex(207, 19), "C0 00 02 0A FF FF 00 00 C0 00 02 FE 02 00 5E 00 53 11 02");
  EXPECT_EQ(sent.body.u8(54), 0x80);

  LANInformation lan{};
  ASSERT_EQ(KX_GetLANInformation(kUnit, 1, &lan), 0U);
  EXPECT_STREQ(lan.ip_address, "192.0.2.10");
  EXPECT_STREQ(lan.subnet, "255.255.0.0");
  EXPECT_STREQ(lan.gateway, "192.0.2.254");
  EXPECT_STREQ(lan.ether, "02:00:5E:00:53:11");
  EXPECT_EQ(lan.dhcp, 2);
  // Controller 0 must still show its own address after the write to controller 1.
  ASSERT_EQ(KX_GetLANInformation(kUnit, 0, &lan), 0U);
  EXPECT_STREQ(lan.ip_address, "192.0.2.16");
  EXPECT_EQ(lan.lan_connect, 1);
}

TEST(Lan, AKX440HasNeitherConnectFlagNorFloppyBackup) {
  TestArray array;
  ASSERT_EQ(KX_SetLANInformation(kUnit, 0, &kLan, 1), 0U);
  EXPECT_EQ(array->lastWrite(0x3B).body.u8(225), 0x03);
  EXPECT_EQ(array->lastWrite(0x3B).body.u8(54), 0);
  // The flag starts at 1 so that the read has to clear it on a model that does not have it.
  LANInformation lan{.lan_connect = 1};
  ASSERT_EQ(KX_GetLANInformation(kUnit, 0, &lan), 0U);
  EXPECT_EQ(lan.lan_connect, 0);
}

TEST(Lan, RefusesBadAddressesControllersAndOldMicrocode) {
  LANInformation lan = kLan;
  {
    TestArray array{{.revision = "0400/Z"}};
    EXPECT_EQ(KX_GetLANInformation(kUnit, 0, &lan), 257U);
    EXPECT_EQ(KX_SetLANInformation(kUnit, 0, &lan, 0), 257U);
  }
  // With a single controller, number 1 is as invalid as -1 or 2.
  TestArray array{{.revision = "0401/A", .dual = false}};
  EXPECT_EQ(KX_GetLANInformation(kUnit, 0, &lan), 0U);
  for (const int ctl : {-1, 1, 2}) EXPECT_EQ(KX_SetLANInformation(kUnit, ctl, &lan, 0), 259U);

  copyText(lan.gateway, "1.2.3");
  EXPECT_EQ(KX_SetLANInformation(kUnit, 0, &lan, 0), 258U);
  // Putting the good gateway back first means that the next refusal can come only from ip_address.
  lan = kLan;
  std::string_view{"192.000.002.0010"}.copy(lan.ip_address, sizeof lan.ip_address);  // no NUL
  EXPECT_EQ(KX_SetLANInformation(kUnit, 0, &lan, 0), 258U);
  EXPECT_EQ(array->changesSent(), 0U);
}

TEST(SyncControl, ReadsAKX220sPortsInRecordOrderAndFoldsTheFastRates) {
  TestArray array{kKX220Scsi};
  // Page ports 0 to 3 have boards 2, 3, 1 and 9; the last two are not set by hand.
  array->page(0x3B).image(1).put(226, Image::fromHex("23 19  11 41  71 11  17 11  D0"));
  SyncControl control;
  ASSERT_EQ(KX_GetSyncControl(kUnit, 1, &control), 0U);
  std::string ports;
  for (const auto [board, rate] : control.port_val) ports += formatText("%d:%d ", board, rate);
  // Records follow page ports 0, 2, 1 and 3. Port 0 has board 2, whose rate is the top half of
  // byte 230, a 7 that is folded to 5. Port 1 has board 3, whose rate is the low half of byte 232,
  // and there a 7 stays 7.
  EXPECT_EQ(ports, "2:5 1:0 3:7 9:0 ");
}

TEST(SyncControl, AWriteFillsTheRatesOfTheOtherBoards) {
  // A rate is stored per board and port, and setting one also fills the empty rates of the other
  // boards on that port. In the first case board 2 gets 4 at byte 230, while bytes 228 and 232 are
  // filled with 5 and 7. Bit 0x80 is added to byte 234, making 90.
  const struct {
    sim::Profile profile;
    SyncControl control;
    // In the second case the entries with rate 200 change nothing. The entry {3, 6} puts 6 in byte
    // 233, fills the empty 231 with 5, keeps the 3 in byte 229 and sets 0x20 in byte 234, while
    // {2, 0} clears 0x10 there.
    const char* bytes;  // 228 to 234, which held 00 30 00 00 00 00 10
  } cases[] = {
      {kKX220Scsi, {{{2, 4}}}, "50 30 40 00 70 00 90"},
      {kKX220Scsi, {{{0, 200}, {3, 6}, {4, 200}, {2, 0}}}, "00 30 00 50 00 60 20"},
      {kKX330Scsi, {{{2, 4}, {2, 200}}}, "40 30 40 00 40 00 90"},
      {kKX330Scsi, {{{3, 7}}}, "50 30 50 00 70 00 90"},
  };
  // The KX330 fills from the rate being set: 4 spreads to the other boards as 4, but 7 spreads as
  // 5.
  for (const auto& [profile, control, bytes] : cases) {
    TestArray array{profile};
    array->page(0x3B).image(1).put(228, Image::fromHex("00 30 00 00 00 00 10"));
    ASSERT_EQ(KX_SetSyncControl(kUnit, 1, &control, 5), 0U);
    // The last argument acts as a flag, so 5 sets the same 0x80 that 1 sets in the LAN test.
    EXPECT_EQ(array->lastWrite(0x3B).body.u8(54), 0x80);
    EXPECT_EQ(array->page(0x3B).image(1).hex(228, 7), bytes);
  }
}

TEST(SyncControl, RefusalsWriteNothing) {
  // The rate of 16 is too high in every case, so the results show the order of the checks: model
  // first, then port type, then controller number, and the rate last.
  const struct {
    sim::Profile profile;
    int ctl;
    KXResult result;
  } cases[] = {
      {kKX440Fibre, 0, 279}, {kKX330Fibre, -1, 267}, {kKX330Scsi, -1, 259}, {kKX330Scsi, 0, 258}};
  const SyncControl tooFast{{{2, 16}}};
  for (const auto& [profile, ctl, result] : cases) {
    TestArray array{profile};
    EXPECT_EQ(KX_SetSyncControl(kUnit, ctl, &tooFast, 0), result);
    EXPECT_EQ(array->changesSent(), 0U);
  }
}

TEST(RunningOptions, ReadAndWriteTheNamedControllersPage) {
  TestArray array{kKX330Fibre};
  Image& page = array->page(0x3E18).image(1);
  page.put(7, Image::fromHex("01  48 00 4001 00000001"));
  page.put8(40, 0x17);
  NowWZParameter param{.fd_backup = 0x80};
  ASSERT_EQ(KX_GetNowWZParam(kUnit, 1, &param), 0U);
  auto& mode = param.port_option.mode;
  EXPECT_EQ((std::array{mode[0][0], mode[0][1], mode[1][0], mode[2][0]}),
            (std::array{24, 2, 0x4001, 1}));
  EXPECT_EQ(param.fd_backup, 0);
  EXPECT_EQ(param.port_option.hp2_support, 1);
  EXPECT_STREQ(param.ctrl_id.id_rear, "C1");

  // Here mode values add bits to what the page holds: 0x0002 turns 40 01 into 40 03, and 0 leaves
  // 00 00 00 01 as it was.
  param = {0x80, {{{8, 4}, {0x0002, -1}, {0, -1}}, 0}, {"ARRAY", "XX", 1}};
  ASSERT_EQ(KX_SetNowWZParam(kUnit, 1, &param), 0U);
  const sim::PageWrite sent = array->lastWrite(0x3E18);
  EXPECT_EQ(sent.controller, 1);
  EXPECT_EQ(sent.body.hex(7, 9), "81 48 00 40 03 00 00 00 01");  // 8 names no connection mode
  EXPECT_EQ(sent.body.hex(40, 8), "20 00 BF FE FE 00 E0 00");
  // The front name is padded with zeros to eight bytes. The rear name XX is not written, and the
  // page keeps its C1.
  EXPECT_EQ(sent.body.hex(75, 11), "01 41 52 52 41 59 00 00 00 43 31");
  ASSERT_EQ(KX_GetNowWZParam(kUnit, 1, &param), 0U);
  EXPECT_STREQ(param.ctrl_id.id_front, "ARRAY");
  EXPECT_EQ(param.ctrl_id.ctrl_name_mode, 1);
}

TEST(RunningOptions, NeedAKX330AndItsWholePage) {
  NowWZParameter param{};
  for (const auto& [profile, result] : {std::pair{kKX220Scsi, 257U}, {kKX440Fibre, 279U}}) {
    TestArray array{profile};
    EXPECT_EQ(KX_GetNowWZParam(kUnit, 0, &param), result);
    EXPECT_EQ(KX_SetNowWZParam(kUnit, 0, &param), result);
    EXPECT_TRUE(array->commands().empty());
  }
  TestArray array{kKX330Scsi};
  // The front name fills page bytes 76 to 83, so a page of 83 bytes ends at byte 82.
  for (const size_t length : {29U, 83U}) {  // the second would lose the name's last character
    array->inject({.page = 0x3E18, .editReply = sim::cutTo(16 + length)});
    EXPECT_EQ(KX_SetNowWZParam(kUnit, QELM_ANY_CONTROLLER, &param), 0xFFFFFFFFU);
  }
  EXPECT_EQ(array->changesSent(), 0U);
}

}  // namespace
}  // namespace qelm::test
