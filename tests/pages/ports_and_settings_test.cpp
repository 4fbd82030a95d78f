/*
 * Checks where fields lie in the mode page layouts, and which bits they own, by making one call on
 * a large uniform body and comparing the outcome with a literal. Write checks go through changeBy,
 * which turns the difference into text such as "8697:0A1B2C"; read checks go through readBy, which
 * first plants a few bytes. Many calls use the last index of a table, so a wrong stride or table
 * size shows up as a moved offset. The layouts work directly on the test's bytes, and the revision
 * passed along with them decides which fields exist and where.
 */
#include <gtest/gtest.h>

#include "pages/host_access/command_devices.h"
#include "pages/host_access/host_ports.h"
#include "pages/settings/online_system.h"
#include "pages/settings/online_verify.h"
#include "pages/settings/remote_paths.h"
#include "pages/settings/system.h"
#include "pages/settings/tuning.h"

namespace qelm {
namespace {

// Has to cover the farthest field checked here, the two bytes that setProductNumber writes at
// 67984 in ModeParam3E83.
constexpr int kLargestBody = 68000;
// Sixteen hex digits make eight bytes. The mixed case shows that lower-case digits are accepted
// while results are printed in upper case.
constexpr char kName[] = "1122334455aabbCC";

// What a call changes in a body filled with one value, as "offset:bytes" from the first changed
// byte to the last.
template <class Layout>
std::string changeBy(auto call, uint8_t fill = 0, Revision micro = "0553") {
  // A byte written with the fill value looks untouched, so the fill must differ from the expected
  // result. That is why checks that store 0 or clear bits pass 0xFF: setPortReferSpeed(0, 1) would
  // give an empty string on a zero body.
  const OwnedBytes body{kLargestBody};
  std::ranges::fill(body, fill);
  call(Layout{PageView{body, micro}});
  // The scans close in from both ends. On an unchanged body the first one runs up to end, which
  // leaves an empty range.
  int first = 0;
  int end = kLargestBody;
  while (first < end && body[first] == fill) ++first;
  while (first < end && body[end - 1] == fill) --end;
  // Bytes between two changes are printed even if they still hold the fill, but outer ones are
  // trimmed: on a zero body 0x012C at 17 prints "17:012C", while 0x002C there would print "18:2C".
  return first == end ? "" : formatText("%d:", first) + hexText(body.getRange(first, end - first));
}

// What a call reads from a body that is zero but for some bytes, given in hexadecimal.
template <class Layout>
auto readBy(auto call, int offset, std::string_view digits, Revision micro = "0553") {
  const OwnedBytes body{kLargestBody};
  // The third argument counts hex digits, not bytes, so "1234" passes 4 and fills two bytes.
  // EXPECT is needed because gtest's ASSERT macros only work in functions returning void.
  EXPECT_TRUE(writeHexDump(body, offset, static_cast<int>(digits.size()), digits));
  return call(Layout{PageView{body, micro}});
}

// The call is pasted after "page.", and its commas are protected by its own parentheses. Capturing
// by reference lets a call use locals such as bitmap, and __VA_OPT__ drops the comma when neither
// fill nor revision is given.
#define CHANGE(Layout, call, ...) \
  changeBy<Layout>([&](auto page) { (void)page.call; } __VA_OPT__(, ) __VA_ARGS__)
#define READ(Layout, call, ...) readBy<Layout>([&](auto page) { return page.call; }, __VA_ARGS__)

TEST(FibrePages, FieldsLieAtTheirLastIndex) {
  // The source is 64 bytes long, but each page takes only what its field holds: 8 bytes in
  // ModeParam38 and ModeParam3E14, 16 in ModeParam3E2E and all 64 in ModeParam3E83.
  std::array<uint8_t, 64> bitmap{};
  bitmap.fill(0xEE);
  const auto bitmapAt = [](std::string offset, size_t n) { return offset.append(2 * n, 'E'); };

  // Hex text beyond the field is dropped, so the fifth byte, 05, is not stored.
  EXPECT_EQ(CHANGE(ModeParam38, setSFCFirmwarePOST(1, 3, "0102030405")), "8444:01020304");
  EXPECT_EQ(CHANGE(ModeParam38, setPortPortAddress(1, 3, "0a1b2c")), "8697:0A1B2C");
  EXPECT_EQ(CHANGE(ModeParam38, setSecurityNode(1, 3, 63, kName)), "19060:1122334455AABBCC");
  EXPECT_EQ(CHANGE(ModeParam38, setSecurityPortAddress(1, 3, 63, "0a1b2c")), "19077:0A1B2C");
  EXPECT_EQ(CHANGE(ModeParam38, setTopologyInfo(1, 3, 5)), "19192:05");
  EXPECT_EQ(CHANGE(ModeParam38, setSecurityBitmap(1, 3, 63, bitmap)), bitmapAt("23296:", 8));

  EXPECT_EQ(READ(ModeParam3E14, getSecurityAllLUNSecurity(1, 1), 128, "07"), 7);
  EXPECT_EQ(READ(ModeParam3E14, getPortReferSpeed(1, 1), 135, "07"), 7);
  EXPECT_EQ(CHANGE(ModeParam3E14, setPortReferSpeed(0, 1), 0xFF), "71:00");
  EXPECT_EQ(CHANGE(ModeParam3E14, setSecurityNode(1, 1, 127, kName)), "16552:1122334455AABBCC");
  EXPECT_EQ(CHANGE(ModeParam3E14, setSecurityBitmap(1, 1, 127, bitmap)), bitmapAt("16572:", 8));
  EXPECT_EQ(CHANGE(ModeParam3E14, setTopologyInfo(1, 1, 5)), "16680:05");
  EXPECT_EQ(CHANGE(ModeParam3E14, setProductNumber("0A1F")), "16712:0A1F");

  EXPECT_EQ(CHANGE(ModeParam3E2E, setPortName(1, 0, kName)), "72:1122334455AABBCC");
  EXPECT_EQ(CHANGE(ModeParam3E2E, setPortInterFace(0, 1), 0xFF), "69:00");
  EXPECT_EQ(CHANGE(ModeParam3E2E, setSecurityBitmap(1, 1, 127, bitmap)), bitmapAt("20660:", 16));
  EXPECT_EQ(READ(ModeParam3E2E, getTopologyRefInfo(1, 1), 20780, "07"), 7);
  EXPECT_EQ(READ(ModeParam3E2E, getProductNumber(), 20808, "1234"), "1234");

  EXPECT_EQ(READ(ModeParam3E83, getPortName(1, 1), 112, kName), "1122334455AABBCC");
  EXPECT_EQ(READ(ModeParam3E83, getPortReferSpeed(0, 0), 47, "07"), 7);
  // Only whole bytes are stored: the odd digit 5 is left out.
  EXPECT_EQ(CHANGE(ModeParam3E83, setPortPortAddress1(0, 0, "12345")), "33:1234");
  EXPECT_EQ(CHANGE(ModeParam3E83, setSecurityBitmap(1, 1, 127, bitmap)), bitmapAt("65632:", 64));
  EXPECT_EQ(CHANGE(ModeParam3E83, setSecurityPortAddress(0, 1, 127, "0a1b2c")), "66925:0A1B2C");
  EXPECT_EQ(CHANGE(ModeParam3E83, setPortFrameSize(1, 1, 5)), "67457:05");
  EXPECT_EQ(CHANGE(ModeParam3E83, setProductNumber("0A1F")), "67984:0A1F");
}

TEST(FibrePages, TheProtocolVersionIsWrittenWholeOrNotAtAll) {
  const OwnedBytes body{32736};
  const ModeParam38 page{PageView{body}};
  EXPECT_EQ(page.setSFCFirmwareFCPH(1, 3, "2a/10"), kSuccess);
  EXPECT_EQ(body.getShort(8440), 0x2A10);
  // Each text breaks the form of two hex digits, slash, two hex digits. Reading "2A/10" after the
  // loop proves that not even the valid first half of "33/4G" was stored.
  for (const std::string bad : {"33-44", "33/4", "33/4G", "G3/44", "33", ""}) {
    EXPECT_EQ(page.setSFCFirmwareFCPH(1, 3, bad), kInvalidArgument) << bad;
  }
  EXPECT_EQ(page.getSFCFirmwareFCPH(1, 3), "2A/10");
  EXPECT_TRUE(page.hasFibreAreas());

  // These 8200 bytes end before the fibre areas, and a field outside the page reads as FF.
  const ModeParam38 shortPage{PageView{body.getRange(0, 8200)}};
  EXPECT_FALSE(shortPage.hasFibreAreas());
  EXPECT_EQ(shortPage.getSFCFirmwareFCPH(0, 0), "FF/FF");
}

// Raw access never learns the revision, so it cannot show this.
TEST(FibrePages, AKX220MustSendTheFibreAreasAfterItsFirstVersion) {
  // No data is passed, so the size depends on the revision alone.
  EXPECT_EQ(createModeParam38({}, "0400/C")->getSize(), 8200);
  EXPECT_EQ(createModeParam38({}, "0401")->getSize(), 32736);
}

TEST(TargetMappingPages, TablesAndModeBits) {
  // Entries are single bytes from offset 8, last index fastest: ((1 * 2 + 1) * 16 + 15) * 64 + 63
  // = 4095, and 8 + 4095 = 4103.
  EXPECT_EQ(CHANGE(ModeParam38, setLUMappingInfo(1, 1, 15, 63, 9)), "4103:09");
  EXPECT_EQ(CHANGE(ModeParam38, setLUMappingInfo(3, 1, 15, 63, 9)), "8199:09");
  EXPECT_EQ(CHANGE(ModeParam3E28, setLUMappingInfo(1, 1, 15, 127, 9)), "8199:09");
  EXPECT_EQ(CHANGE(ModeParam38, setFDBackup(0x80)), "3:80");
  // The value 1 clears the top bit here and keeps the other seven.
  EXPECT_EQ(CHANGE(ModeParam3E28, setFDBackup(1), 0xFF), "6:7F");

  // In ModeParam38 index 0 owns bit 0x02. In ModeParam3E28 index 1 owns bit 0x01, and index 5
  // reads that same bit.
  EXPECT_EQ(CHANGE(ModeParam38, setLUMapping(0, 1)), "4:02");
  EXPECT_EQ(CHANGE(ModeParam3E28, setLUMapping(1, 1)), "7:01");
  EXPECT_EQ(READ(ModeParam3E28, getLUMapping(5), 7, "01"), 1);

  // Mode 1 adds 0x08 and mode 2 adds 0x04, each leaving the other bit as it was. Modes 0 and 7
  // clear both.
  EXPECT_EQ(CHANGE(ModeParam38, setCtrlMode(1), 0x04), "4:0C");
  EXPECT_EQ(CHANGE(ModeParam38, setCtrlMode(2), 0x08), "4:0C");
  EXPECT_EQ(CHANGE(ModeParam3E28, setCtrlMode(0), 0xFF), "7:F3");
  EXPECT_EQ(CHANGE(ModeParam3E28, setCtrlMode(7), 0xFF), "7:F3");
}

TEST(SystemPage, FieldsLieAtTheirLastIndex) {
  EXPECT_EQ(CHANGE(ModeParam3B, setUncorrectableError(0x1234)), "52:1234");
  EXPECT_EQ(CHANGE(ModeParam3B, setFDBackup(0x80)), "54:80");
  EXPECT_EQ(CHANGE(ModeParam3B, setMultiMode(1, 1, 1)), "112:01");
  EXPECT_EQ(CHANGE(ModeParam3B, setTIDBitmap(2, 1, 0x0108)), "151:0108");
  EXPECT_EQ(CHANGE(ModeParam3B, setTargetBitmap(3, 1, 15, 9)), "206:09");
  // Under the older revision the same entry lies at 79 instead of 112.
  EXPECT_EQ(CHANGE(ModeParam3B, setMultiMode(1, 1, 1), 0, "0307"), "79:01");

  EXPECT_EQ(READ(ModeParam3B, getPortIFBoard(3), 227, "12"), 2);
  // Two entries share byte 231: index 2 has the high half, index 3 the low half. Storing 0x15
  // therefore keeps only the 5 and turns AA into A5.
  EXPECT_EQ(READ(ModeParam3B, getSyncControl(2, 2), 231, "5C"), 5);
  EXPECT_EQ(CHANGE(ModeParam3B, setSyncControl(3, 2, 0x15), 0xAA), "231:A5");
  // Index n owns bit 0x80 >> n, and only the lowest bit of the value counts, so 2 clears the bit.
  EXPECT_EQ(CHANGE(ModeParam3B, setSyncControlManualSet(3, 1)), "234:10");
  EXPECT_EQ(CHANGE(ModeParam3B, setSyncControlManualSet(0, 2), 0xFF), "234:7F");
}

TEST(SystemPage, TheMicrocodeDecidesWhichLanSettingsExist) {
  EXPECT_EQ(CHANGE(ModeParam3B, setDefaultGateway("11.22.33.44"), 0, "0401"), "215:0B16212C");
  EXPECT_EQ(CHANGE(ModeParam3B, setSubNetmask("11.22.33.44"), 0, "0308"), "102:0B16212C");
  // The letter after the slash decides: the field exists from P on, while under O the call changes
  // nothing.
  EXPECT_EQ(CHANGE(ModeParam3B, setIPAddress("11.22.33.44"), 0, "0307/P"), "98:0B16212C");
  EXPECT_EQ(CHANGE(ModeParam3B, setIPAddress("11.22.33.44"), 0, "0307/O"), "");

  EXPECT_EQ(CHANGE(ModeParam3B, setDHCP(2)), "225:02");
  // The value is taken in place, so 1 lacks bit 0x02 and clears it.
  EXPECT_EQ(CHANGE(ModeParam3B, setDHCP(1), 0xFF), "225:FD");
  EXPECT_EQ(CHANGE(ModeParam3B, setLANConnect(1)), "225:01");
  EXPECT_EQ(CHANGE(ModeParam3B, setDHCP(2), 0, "0308"), "");
  // Under this revision the stored byte is ignored: DHCP reads as 0 and the LAN connection as 1,
  // although 02 has its lowest bit clear.
  EXPECT_EQ(READ(ModeParam3B, getDHCP(), 225, "02", "0308"), 0);
  EXPECT_EQ(READ(ModeParam3B, getLANConnect(), 225, "02", "0308"), 1);
}

TEST(SystemPage, AddressesCrossAsText) {
  const OwnedBytes body{240};
  const ModeParam3B page{{body, "0401"}};
  ASSERT_TRUE(writeHexDump(body, 207, 36, "C0A8FEFD000000000000000002005E0053AB"));

  // The text fills all 16 characters and leaves no room for a terminator, so textOf must stop at
  // the end of the array.
  std::array<char, 16> unterminated{};
  std::ranges::copy(std::string_view{"0192.100.100.100"}, unterminated.begin());
  EXPECT_EQ(page.setIPAddress(textOf(unterminated)), -1);
  EXPECT_EQ(page.setIPAddress("1.2.3"), -1);

  char address[16];
  char ether[18];
  page.getIPAddress(address);
  page.getEthernetAddress(ether);
  EXPECT_STREQ(address, "192.168.254.253");
  EXPECT_STREQ(ether, "02:00:5E:00:53:AB");

  // The mask getter leaves the caller's buffer alone, so the address read earlier must still be
  // there. The address getter empties it instead.
  const ModeParam3B oldest{{body, "0301"}};
  oldest.getSubNetmask(address);
  EXPECT_STREQ(address, "192.168.254.253");
  oldest.getIPAddress(address);
  EXPECT_STREQ(address, "");
}

TEST(SettingsPages, FieldsLieAtTheirLastIndex) {
  // The idling time takes the whole byte, whereas setOV(1) only clears the top bit of 8A.
  EXPECT_EQ(CHANGE(ModeParam35, setIdlingTime(200), 0x8A), "5:C8");
  EXPECT_EQ(CHANGE(ModeParam35, setOV(1), 0x8A), "5:0A");
  EXPECT_EQ(CHANGE(ModeParam35, setWarningInfoMode(0x13), 0xA0), "3:A3");

  EXPECT_EQ(CHANGE(ModeParam3E20, setCommandDeviceLuNo(1, 300)), "17:2C");
  EXPECT_EQ(CHANGE(ModeParam3E20KX440, setCommandDeviceLuNo(1, 300)), "17:012C");
  EXPECT_EQ(READ(ModeParam3E20, getSequenceNumber(), 20, "3132333435"), "1234");

  EXPECT_EQ(CHANGE(ModeParam3E24, setOtherPortNo(1, 3)), "29:03");
  EXPECT_EQ(CHANGE(ModeParam3E24, setSelfCtlNo(1, 1)), "26:01");
  EXPECT_EQ(CHANGE(ModeParam3E24, setSerialNo("123456789")), "12:31323334");
  EXPECT_EQ(CHANGE(ModeParam3E24KX440, setOtherPortNo(1, 3)), "51:03");
  // This layout ignores the call, and the fill of AA would reveal even a stored 0.
  EXPECT_EQ(CHANGE(ModeParam3E24KX440, setSelfCtlNo(1, 1), 0xAA), "");
  EXPECT_EQ(CHANGE(ModeParam3E24KX440, setSerialNo("123456789")), "24:3132333435363738");

  EXPECT_EQ(READ(ModeParam3E25, getPathStatus(0, 1), 37, "07"), 7);
  EXPECT_EQ(READ(ModeParam3E25, getSelfCtl(0, 1), 38, "07"), 7);
  EXPECT_EQ(READ(ModeParam3E25KX440, getPathStatus(0, 1), 64, "07"), 7);
  EXPECT_EQ(READ(ModeParam3E25KX440, getSelfCtl(0, 1), 38, "07"), 1);
  EXPECT_EQ(READ(ModeParam3E25KX440, getOtherSerialNo(0), 40, "313233343536373839"), "12345678");

  // Forty characters are cut to the 32 that fit, each 'D' printing as 44.
  EXPECT_EQ(CHANGE(ModeParam3E39, setWebTitle(std::string(40, 'D'))), "19:" + std::string(64, '4'));
  EXPECT_EQ(CHANGE(ModeParam3E39, setCTLProcessMode2(1, 0x10), 0xFF), "1034:10");
  // Only the two lowest bits are replaced: FD ends in 01, FE in 10.
  EXPECT_EQ(CHANGE(ModeParam3E3A, setDefaultMode(2), 0xFD), "13:FE");
  EXPECT_EQ(CHANGE(ModeParam3E3A, setPreStart(511, 9)), "16400:09");
  EXPECT_EQ(READ(ModeParam3E3B, getCurrentBuf(), 17, "07"), 7);
}

}  // namespace
}  // namespace qelm
