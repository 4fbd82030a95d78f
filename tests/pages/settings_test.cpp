/*
 * Checks the settings pages against tables of calls, offsets and bytes, plus two groups of cases
 * that tables cannot express. A read row gives the bytes stored at an offset and the value
 * expected back; a write row gives the bytes before and after a call. A row may end with a
 * revision, because the same method can use another offset, or do nothing, under a different one.
 * The address and HP support tests build their own bodies, since they depend on several calls or
 * on the revision and a flag together.
 */
#include "pages/settings/clock.h"
#include "pages/settings/online_system.h"
#include "pages/settings/online_verify.h"
#include "pages/settings/port_options.h"
#include "pages/settings/remote_paths.h"
#include "pages/settings/system.h"
#include "pages/settings/tuning.h"
#include "pages/wizard/controller_parameters.h"
#include "support/page_cases.h"

namespace qelm::test {
namespace {

// Stored bytes often hold more than the expected value, to show what a getter leaves out. Board 3
// is the low half of 12, while sync control 2 is the high half of 5C. Under 0308 the byte at 225
// is ignored, giving 0 for DHCP and 1 for the LAN connection. The nine serial characters come back
// as eight, and 0x80000001 must survive with its top bit as an unsigned value.
TEST(SettingsPages, GettersReadTheirFields) {
  // clang-format off
  expectReads({
      {CALL(ModeParam3B,        getPortIFBoard(3)),          227,  "12",        2},
      {CALL(ModeParam3B,        getSyncControl(2, 2)),       231,  "5C",        5},
      {CALL(ModeParam3B,        getDHCP()),                  225,  "02",        0, "0308"},
      {CALL(ModeParam3B,        getLANConnect()),            225,  "02",        1, "0308"},
      {CALL(ModeParam3E18,      getPortOption2(1)),          42,   "FFFF",      0xFFFF},
      {CALL(ModeParam3E18KX440, getPortOption1(1, 1, 5)),    6328, "80000001",  0x80000001},
      {CALL(ModeParam3E18KX440, getPortOption2(0, 0, 1, 1)), 64,   "FFFFFFFF",  ~0U},
      {CALL(ModeParam3E18KX440, getSecurity()),              7,    "12",        0x12},
      {CALL(ModeParam3E25,      getPathStatus(0, 1)),        37,   "07",        7},
      {CALL(ModeParam3E25,      getSelfCtl(0, 1)),           38,   "07",        7},
      {CALL(ModeParam3E25KX440, getPathStatus(0, 1)),        64,   "07",        7},
      {CALL(ModeParam3E25KX440, getSelfCtl(0, 1)),           38,   "07",        1},
      {CALL(ModeParam3E25KX440, getOtherSerialNo(0)),        40,   "313233343536373839", "12345678"},
      {CALL(ModeParam3E3B,      getCurrentBuf()),            17,   "07",        7},
  });
  // clang-format on
}

// All-ones arguments show which bits a setter lets through: setLipMode turns 1FFF into E000, so it
// stores the top three bits and clears the rest. setPortOption2 must leave the leading 12345678
// alone and fill in only the bytes behind it. Flags may be positional: setDHCP(1) clears bit 0x02,
// turning FF into FD. Where the revision lacks a field, as for setDHCP under 0308 or setIPAddress
// under 0307/O, the expected 00 means that nothing was written.
TEST(SettingsPages, SettersChangeTheirFieldsAlone) {
  // clang-format off
  expectWrites({
      {CALL(ModeParam35,        setIdlingTime(200)),                    5,     "8A",        "C8"},
      {CALL(ModeParam35,        setOV(1)),                              5,     "8A",        "0A"},
      {CALL(ModeParam35,        setWarningInfoMode(0x13)),              3,     "A0",        "A3"},
      {CALL(ModeParam3B,        setUncorrectableError(0x1234)),         52,    "",          "1234"},
      {CALL(ModeParam3B,        setFDBackup(0x80)),                     54,    "",          "80"},
      {CALL(ModeParam3B,        setMultiMode(1, 1, 1)),                 112,   "",          "01"},
      {CALL(ModeParam3B,        setTIDBitmap(2, 1, 0x0108)),            151,   "",          "0108"},
      {CALL(ModeParam3B,        setTargetBitmap(3, 1, 15, 9)),          206,   "",          "09"},
      {CALL(ModeParam3B,        setMultiMode(1, 1, 1)),                 79,    "",          "01", "0307"},
      {CALL(ModeParam3B,        setSyncControl(3, 2, 0x15)),            231,   "AA",        "A5"},
      {CALL(ModeParam3B,        setSyncControlManualSet(3, 1)),         234,   "",          "10"},
      {CALL(ModeParam3B,        setSyncControlManualSet(0, 2)),         234,   "FF",        "7F"},
      {CALL(ModeParam3B,        setDefaultGateway("11.22.33.44")),      215,   "",          "0B16212C", "0401"},
      {CALL(ModeParam3B,        setSubNetmask("11.22.33.44")),          102,   "",          "0B16212C", "0308"},
      {CALL(ModeParam3B,        setIPAddress("11.22.33.44")),           98,    "",          "0B16212C", "0307/P"},
      {CALL(ModeParam3B,        setIPAddress("11.22.33.44")),           98,    "",          "00", "0307/O"},
      {CALL(ModeParam3B,        setDHCP(2)),                            225,   "",          "02"},
      {CALL(ModeParam3B,        setDHCP(1)),                            225,   "FF",        "FD"},
      {CALL(ModeParam3B,        setLANConnect(1)),                      225,   "",          "01"},
      {CALL(ModeParam3B,        setDHCP(2)),                            225,   "",          "00", "0308"},
      {CALL(ModeParam3E13,      setRTCMonth(12)),                       9,     "",          "12"},
      {CALL(ModeParam3E18,      setPortOption3(1, ~0U)),                44,    "00000001",  "FE00E001"},
      {CALL(ModeParam3E18KX440, setLipMode(0, 1, 0xFFFF)),              2088,  "1FFF",      "E000"},
      {CALL(ModeParam3E18KX440, setPortCommonOption(1, 0, 0x7FFFFFFF)), 4172,  "FFFFFFFF",  "00000000"},
      {CALL(ModeParam3E18KX440, setPortOption2(1, 1, 127, ~0U, ~0U)),   8284,  "12345678 80", "12345678 800B076E"},
      {CALL(ModeParam3E18KX440, setPortOption3(0, 0, 0, ~0U)),          52,    "",          "1E000000"},
      {CALL(ModeParam3E24,      setOtherPortNo(1, 3)),                  29,    "",          "03"},
      {CALL(ModeParam3E24,      setSelfCtlNo(1, 1)),                    26,    "",          "01"},
      {CALL(ModeParam3E24,      setSerialNo("123456789")),              12,    "",          "31323334"},
      {CALL(ModeParam3E24KX440, setOtherPortNo(1, 3)),                  51,    "",          "03"},
      {CALL(ModeParam3E24KX440, setSelfCtlNo(1, 1)),                    48,    "AA",        "AA"},
      {CALL(ModeParam3E24KX440, setSerialNo("123456789")),              24,    "",          "3132333435363738"},
      {CALL(ModeParam3E39,      setWebTitle(std::string(40, 'D'))),     19,    "",          std::string(64, '4')},
      {CALL(ModeParam3E39,      setCTLProcessMode2(1, 0x10)),           1034,  "FF",        "10"},
      {CALL(ModeParam3E3A,      setDefaultMode(2)),                     13,    "FD",        "FE"},
      {CALL(ModeParam3E3A,      setPreStart(511, 9)),                   16400, "",          "09"},
  });
  // clang-format on
}

TEST(SystemPage, AddressesCrossAsText) {
  const OwnedBytes body{240};
  const ModeParam3B page{{body, "0401"}};
  // The 36 digits are 18 bytes from 207 to 224: the address comes first and the Ethernet address
  // takes the last six, from 219.
  ASSERT_TRUE(writeHexDump(body, 207, 36, "C0A8FEFD000000000000000002005E0053AB"));

  // Sixteen characters without a terminator, one more than the longest dotted address. Both this
  // text and the three-part one are refused, and the address read below is still the stored one.
  std::array<char, 16> unterminated{};
  std::ranges::copy(std::string_view{"0192.100.100.100"}, unterminated.begin());
  EXPECT_EQ(page.setIPAddress(textOf(unterminated)), -1);
  EXPECT_EQ(page.setIPAddress("1.2.3"), -1);

  // Room for 15 characters and a terminator; the Ethernet text needs 17 and a terminator.
  char address[16];
  char ether[18];
  page.getIPAddress(address);
  page.getEthernetAddress(ether);
  EXPECT_STREQ(address, "192.168.254.253");
  EXPECT_STREQ(ether, "02:00:5E:00:53:AB");

  // The order matters: the mask getter must leave the address from the earlier call in the buffer,
  // and only then does the address getter replace it with an empty string.
  const ModeParam3B oldest{{body, "0301"}};
  oldest.getSubNetmask(address);
  EXPECT_STREQ(address, "192.168.254.253");
  oldest.getIPAddress(address);
  EXPECT_STREQ(address, "");
}

// Revisions such as 055A/M and 0557H give 1 even with a zero flag byte. For the others shown, the
// lowest bit of byte 7 decides: 055A/L gives 0 with FE and 1 with 01.
TEST(SettingsPages, HPSupportGoesByTheRevisionBeforeTheFlag) {
  const struct {
    Revision micro;
    const char* flags;
    int supported;
  } cases[] = {
      {"055A/M", "00", 1}, {"0557H", "00", 1},  {"055A/L", "FE", 0}, {"055A/L", "01", 1},
      {"055B/M", "00", 0}, {"050A/M", "00", 0}, {"045AH", "00", 0},  {"055A", "00", 0},
  };
  for (const auto& [micro, flags, supported] : cases) {
    const OwnedBytes body = bodyWith(7, flags);
    // The extra parentheses keep the comma inside the braces from splitting the macro argument.
    // Both layouts must agree, as they look at the same byte 7.
    EXPECT_EQ((ModeParam3E04KX330{{body, micro}}.getHPSupport()), supported) << micro.c_str();
    EXPECT_EQ((ModeParam3E18{{body, micro}}.getHPSupport()), supported) << micro.c_str();
  }
}

}  // namespace
}  // namespace qelm::test
