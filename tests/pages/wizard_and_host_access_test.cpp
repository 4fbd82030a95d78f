/*
 * Checks the wizard, clock, port option and host access pages, mostly with two tables whose rows
 * hold a call, an offset and hex bytes. Each row gets a fresh body from bodyWith. A write row
 * compares the entire body with one built from the expected bytes, so a stray change anywhere
 * fails, while a read row compares only the returned value. Separate tests cover the choice
 * between revision and flag for HP support, and the checksum that must be set on wizard pages once
 * their other bytes are in place.
 */
#include <functional>

#include <gtest/gtest.h>

#include "pages/catalogue.h"
#include "pages/host_access/host_groups.h"
#include "pages/host_access/lu_mapping.h"
#include "pages/host_access/wwn_security.h"
#include "pages/settings/clock.h"
#include "pages/settings/port_options.h"
#include "pages/wizard/controller_parameters.h"
#include "pages/wizard/system_parameters.h"
#include "sim/image.h"

namespace qelm {
namespace {

// Every row uses a body of this size, so it must reach the farthest offset in the tables, the last
// mapping entry of ModeParam3E80 at 262158.
constexpr int kLargestBody = ModeParam3E80::size;
constexpr uint32_t kOnes = UINT32_MAX;

struct Write {
  const char* name;
  // A std::function returning void accepts setters that return a status and drops the result.
  std::function<void(Bytes)> call;
  int offset;
  const char* before;
  const char* after;
};

struct Read {
  const char* name;
  // The wide signed type holds both kOnes and -1 as different values, so a getter that confuses
  // signed with unsigned fails.
  std::function<int64_t(Bytes)> call;
  int offset;
  const char* stored;
  int64_t value;
};

// Expands to the first two members of a row, the printable name and the function. The lambda
// captures nothing, so a call may use only constants and objects with static storage.
#define CALL(Layout, call) #Layout "::" #call, [](Bytes body) { return Layout{body}.call; }

OwnedBytes bodyWith(int offset, std::string_view hex) {
  // Bytes outside the given hex keep the state of a new body, which lets two bodies be compared as
  // a whole.
  OwnedBytes body{kLargestBody};
  body.fillBytes(offset, sim::Image::fromHex(hex));
  return body;
}

// Arguments are often wider than the field, to show what is cut off. setSerialNo stores four of
// six characters and must spare the EE behind them, and setNodeName stops at the digit pair "g5",
// leaving the last EE. Clock values are stored as decimal digits, so hour 23 becomes the byte 23.
// Rows with equal bytes before and after, such as setEOptionSCSI, expect the call to change
// nothing. In ModeParam3E80 the last entry lies at 16 + (((1 * 2 + 1) * 128 + 127) * 256 + 255) *
// 2 = 262158.
TEST(WizardAndHostAccessPages, SettersChangeTheirOwnBytesAndNoOthers) {
  // Static so that the captureless lambda made by CALL can use it. Two bytes are set and the other
  // 62 are zero, which also overwrites the FF in that row.
  static constexpr std::array<uint8_t, 64> kBitmap{0x80, 0x01};
  // clang-format off
  const Write writes[] = {
      {CALL(ModeParam3E03,      setCheckOnly(3)),                         7,      "A0",          "E0"},
      {CALL(ModeParam3E03,      setFDBackup(1)),                          7,      "E1",          "61"},
      {CALL(ModeParam3E03,      setSerialNo("123456")),                   136,    "00000000 EE", "31323334 EE"},
      {CALL(ModeParam3E03,      setOptionCommon(0xFF)),                   66,     "05",          "FD"},
      {CALL(ModeParam3E03,      setOptionFibre(0xFF)),                    67,     "C0",          "C8"},
      {CALL(ModeParam3E03,      setEOptionSCSI(0xAA)),                    62,     "55",          "55"},
      {CALL(ModeParam3E03,      setRowLastLBA(0, kOnes)),                 24,     "01020304",    "01020304"},
      {CALL(ModeParam3E03,      setRowLastLBA(5, 0x80000001)),            44,     "00",          "80000001"},
      {CALL(ModeParam3E03,      setRTCHour(23)),                          523,    "00",          "23"},
      {CALL(ModeParam3E03KX330, setEOptionCommon(0xFFFF)),                30,     "00",          "FF40"},
      {CALL(ModeParam3E03KX440, setEOption2Common(0xFFFF)),               34,     "00",          "FE00"},
      {CALL(ModeParam3E03KX440, setWebTitle("A")),                        232,    "FFFF",        "4100"},
      {CALL(ModeParam3E04,      setPortRate(3, 3, 12)),                   3195,   "00",          "0C"},
      {CALL(ModeParam3E04,      setPortConfigSaveData(1, 0xFF)),          1080,   "88",          "E8"},
      {CALL(ModeParam3E04,      setPortTL(3, 15, 63, 9)),                 4247,   "00",          "09"},
      {CALL(ModeParam3E04,      setMultpPFSPCOptionCommon(1, 0xFFFF)),    4300,   "1234",        "1234"},
      {CALL(ModeParam3E04,      setMultpPFSPCOptionFibre(1, 0xFF)),       4303,   "15",          "D5"},
      {CALL(ModeParam3E04KX330, setPortOption2(1, 0, 0xFFFF)),            1086,   "00",          "BFFE"},
      {CALL(ModeParam3E04KX330, setLUN(1, 15, 7)),                        1111,   "00",          "07"},
      {CALL(ModeParam3E04KX440, setDefaultGateway(0xC000020A)),           96,     "00",          "C000020A"},
      {CALL(ModeParam3E29,      setPortTL(1, 15, 63, 9)),                 2135,   "00",          "09"},
      {CALL(ModeParam3E29,      setPortTL(0, 0, 64, 9)),                  2168,   "00",          "09"},
      {CALL(ModeParam3E29,      setPortTL(1, 15, 127, 9)),                4215,   "00",          "09"},
      {CALL(ModeParam3E13,      setRTCMonth(12)),                         9,      "00",          "12"},
      {CALL(ModeParam3E18,      setPortOption3(1, kOnes)),                44,     "00000001",    "FE00E001"},
      {CALL(ModeParam3E18KX440, setLipMode(0, 1, 0xFFFF)),                2088,   "1FFF",        "E000"},
      {CALL(ModeParam3E18KX440, setPortCommonOption(1, 0, 0x7FFFFFFF)),   4172,   "FFFFFFFF",    "00000000"},
      {CALL(ModeParam3E18KX440, setPortOption2(1, 1, 127, kOnes, kOnes)), 8284,   "12345678 80", "12345678 800B076E"},
      {CALL(ModeParam3E18KX440, setPortOption3(0, 0, 0, kOnes)),          52,     "00",          "1E000000"},
      {CALL(ModeParam3E35,      setHGInit(1, 1, 127)),                    16368,  "01",          "00"},
      {CALL(ModeParam3E35,      setHGName(1, 1, 127, "ABCDEFGHI")),       16376,  "00",          "4142434445464748"},
      {CALL(ModeParam3E80,      setMappingMode(3)),                       14,     "F0",          "01"},
      {CALL(ModeParam3E80,      setCtrlFlag(7)),                          15,     "F0",          "03"},
      {CALL(ModeParam3E80,      setLuMapping(1, 1, 127, 255, -1)),        262158, "00",          "FFFF"},
      {CALL(ModeParam3E81,      setHGSecurity(1, 1, 1)),                  49219,  "00",          "01"},
      {CALL(ModeParam3E81,      setNodeName(0, 0, 0, "01abg5")),          32,     "EEEEEE",      "01ABEE"},
      {CALL(ModeParam3E81,      setPortName(1, 0, 127, "0123456789abcdef")), 49096, "00",        "0123456789ABCDEF"},
      {CALL(ModeParam3E81,      setSecurityBitmap(1, 1, 127, kBitmap)),   65504,  "0000FF",      "800100"},
      {CALL(ModeParam3E81,      setWWName(0, 0, 1, "ABCDEFGHI")),         240,    "00",          "4142434445464748"},
  };
  // clang-format on
  for (const Write& write : writes) {
    const OwnedBytes body = bodyWith(write.offset, write.before);
    write.call(body);
    // Compares all bytes, not only those at the offset. The message shows just eight bytes from
    // there, so a failure with the right bytes shown means that something changed elsewhere.
    EXPECT_TRUE(std::ranges::equal(body, bodyWith(write.offset, write.after)))
        << write.name << " left " << hexText(body.getRange(write.offset, 8));
  }
}

// ModeParam3E29 splits its table in two: indexes up to 63 start at 88 and the rest at 2168. So (1,
// 2, 5) lies at 88 + (16 + 2) * 64 + 5 = 1245, but (1, 2, 70) at 2168 + (16 + 2) * 64 + 6 = 3326.
// getSPCIFBoard finds two boards in one byte, and the pairing differs: 2 and 3 share one in
// ModeParam3E04, 0 and 2 in ModeParam3E04KX330. An unset mapping, FFFF, reads as -1.
TEST(WizardAndHostAccessPages, GettersReadTheirOwnBytes) {
  // clang-format off
  const Read reads[] = {
      {CALL(ModeParam3E03,      getConfigParameter(4)),          12,     "07",       7},
      {CALL(ModeParam3E03,      getConfigParameter(6)),          272,    "07",       7},
      {CALL(ModeParam3E03,      getRTCMinute()),                 524,    "59",       59},
      {CALL(ModeParam3E03KX330, getConfigParameter(8)),          12,     "07",       7},
      {CALL(ModeParam3E03KX330, getConfigParameter(9)),          17,     "07",       7},
      {CALL(ModeParam3E03KX330, getEOptionCommon()),             30,     "FFFF",     0xFF40},
      {CALL(ModeParam3E03KX440, getConfigParameter(6)),          14,     "07",       7},
      {CALL(ModeParam3E03KX440, getConfigParameter(9)),          19,     "07",       7},
      {CALL(ModeParam3E04,      getPortTL(1, 2, 5)),             1245,   "07",       7},
      {CALL(ModeParam3E04,      getTIDBitmap(0)),                28,     "8001",     0x8001},
      {CALL(ModeParam3E04,      getPortRate(0, 0)),              25,     "07",       7},
      {CALL(ModeParam3E04,      getPortRate(0, 1)),              26,     "07",       7},
      {CALL(ModeParam3E04,      getPortRate(0, 2)),              25,     "07",       7},
      {CALL(ModeParam3E04,      getSPCIFBoard(2)),               4543,   "12",       1},
      {CALL(ModeParam3E04,      getSPCIFBoard(3)),               4543,   "12",       2},
      {CALL(ModeParam3E04,      getProcessMode(3)),              4280,   "80",       0x80},
      {CALL(ModeParam3E04,      getMultpPFSPCOptionSCSI(0)),     4298,   "FF",       0},
      {CALL(ModeParam3E04KX330, getProcessMode(3)),              11,     "80",       0x80},
      {CALL(ModeParam3E04KX330, getSPCIFBoard(0)),               4542,   "12",       1},
      {CALL(ModeParam3E04KX330, getSPCIFBoard(2)),               4542,   "12",       2},
      {CALL(ModeParam3E29,      getTIDBitmap(0)),                36,     "8001",     0x8001},
      {CALL(ModeParam3E29,      getPortTL(1, 2, 5)),             1245,   "07",       7},
      {CALL(ModeParam3E29,      getPortTL(1, 2, 70)),            3326,   "07",       7},
      {CALL(ModeParam3E18,      getPortOption2(1)),              42,     "FFFF",     0xFFFF},
      {CALL(ModeParam3E18KX440, getPortOption1(1, 1, 5)),        6328,   "80000001", 0x80000001},
      {CALL(ModeParam3E18KX440, getPortOption2(0, 0, 1, 1)),     64,     "FFFFFFFF", kOnes},
      {CALL(ModeParam3E18KX440, getSecurity()),                  7,      "12",       0x12},
      {CALL(ModeParam3E35,      getSecurity()),                  8,      "12",       0x12},
      {CALL(ModeParam3E80,      getSecurity()),                  13,     "12",       0x12},
      {CALL(ModeParam3E80,      getLuMapping(1, 1, 127, 255)),   262158, "FFFF",     -1},
      {CALL(ModeParam3E80,      getLuMapping(1, 0, 1, 1)),       131602, "01FF",     511},
      {CALL(ModeParam3E81,      getHostFlag(0, 1, 0)),           16520,  "01",       1},
      {CALL(ModeParam3E81,      getHGNumber(0, 1, 0)),           16521,  "7F",       127},
  };
  // clang-format on
  for (const Read& read : reads) {
    // The body is a temporary that lives until the call has returned, which is long enough because
    // the result is a plain number.
    EXPECT_EQ(read.call(bodyWith(read.offset, read.stored)), read.value) << read.name;
  }

  const char* const address = "02 1A 2B 3C 4D 5E";
  // The same six bytes lie at 4536 in one layout and at 520 in the other.
  EXPECT_EQ(ModeParam3E04{bodyWith(4536, address)}.getEthernetAddress(), "02:1A:2B:3C:4D:5E");
  EXPECT_EQ(ModeParam3E04KX440{bodyWith(520, address)}.getEthernetAddress(), "02:1A:2B:3C:4D:5E");
}

// 055A/M and 0557H count as supported with a zero flag byte. With 055A/L the lowest bit of byte 7
// decides, so FE gives 0 and 01 gives 1. A nearby revision such as 055B/M gains nothing from its
// letter.
TEST(WizardAndHostAccessPages, HPSupportGoesByTheRevisionBeforeTheFlag) {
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
    // Without the outer parentheses the comma between body and micro would split the macro
    // argument.
    EXPECT_EQ((ModeParam3E04KX330{{body, micro}}.getHPSupport()), supported) << micro.c_str();
    EXPECT_EQ((ModeParam3E18{{body, micro}}.getHPSupport()), supported) << micro.c_str();
  }
}

// Where the sum lies depends on the page and on the revision: code 0x03 has it at 528 under 0400
// but at 520 under 0650.
TEST(WizardAndHostAccessPages, WizardPagesAreSummedFromByteEightUpToTheSum) {
  const struct {
    int extCode;
    Revision micro;
    int sumOffset;
  } cases[] = {
      {0x03, "0400", 528},  {0x09, "0500", 520},  {0x03, "0650", 520},  {0x04, "0400", 4544},
      {0x05, "0500", 4544}, {0x0A, "0650", 528},  {0x0B, "0400", 4544}, {0x29, "3500", 4544},
      {0x2A, "3500", 4544}, {0x2C, "3500", 4544}, {0x2D, "3500", 4544},
  };
  for (const auto& [extCode, micro, sumOffset] : cases) {
    OwnedBytes data{ModeParam2::kHeaderLength + 4548};
    // This is a view into data, so the bytes must be set before data is moved into the page.
    // Afterwards the result is read through the page's own body.
    const Bytes body = data.getRange(ModeParam2::kHeaderLength);
    body.set(0, kExtendedPageCode);
    // Together with the revision, this code selects the layout that getModeParam2 creates.
    body.set(3, extCode);
    // The first and last words of the summed range are the only ones in it that are not zero.
    // Starting a word late would lose 0x1234, and stopping a word early would lose 0x0700, so
    // either error changes the result.
    body.setShort(8, 0x1234);
    body.setShort(sumOffset - 2, 0x0700);

    const ModePage page = getModeParam2(std::move(data), micro);
    page->setSum();
    // The running sum is 0x1934. Zero words leave the other half at 0x5555, the last at 0x5255.
    EXPECT_EQ(page->getBody().getShort(sumOffset), 0x1934 ^ 0x5255) << extCode << micro.c_str();
  }
}

}  // namespace
}  // namespace qelm
