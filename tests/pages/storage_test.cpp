/*
 * Checks the storage pages: LU and RAID group tables, pairs, pinned data, unified LUs and
 * formatting progress. Two tables cover single fields, one pairing stored bytes with the value
 * read and the other pairing the bytes before a call with those after it. The remaining tests
 * cover what depends on the whole page, namely the layout picked for a revision, entries that are
 * shorter than usual, and entries or sense bytes that run past the end. In those last cases absent
 * bytes read as FF, which the getters pass on, mask or turn into -1.
 */
#include "pages/storage/formatting.h"
#include "pages/storage/integrated_lus.h"
#include "pages/storage/lu_definition.h"
#include "pages/storage/lu_table.h"
#include "pages/storage/pairs.h"
#include "pages/storage/pinned_data.h"
#include "pages/storage/raid_groups.h"
#include "pages/storage/reallocation.h"
#include "pages/storage/turbo_lu.h"
#include "support/page_cases.h"

namespace qelm::test {
namespace {

// Most offsets belong to a table's last entry, which fixes both its start and its stride. In
// ModeParam3E16 entry 63 starts at 16 + 63 * 128 = 8080 and its controllers are the next byte,
// 8081. In ModeParam3E3CKX440 an entry takes 48 bytes from offset 8, so getMirrorLU(511, 21) reads
// 8 + 511 * 48 + 4 + 21 * 2 = 24582. KX440 tables store LU numbers in two bytes, hence values such
// as 300. A mirror LU of FFFF must read as -1, while capacities such as 0x81020304 stay unsigned.
TEST(StoragePages, GettersReadTheirFields) {
  // clang-format off
  expectReads({
      {CALL(ModeParam31, getCurrentController()),            2,      "9A",          1},
      {CALL(ModeParam37, getDataCondition()),                2,      "21",          1},
      {CALL(ModeParam3A, getLastLBASet(5)),                  51,     "F3",          3, "0409"},
      {CALL(ModeParam3A, getLastLBA(19)),                    316,    "81 02 03 04", 0x81020304},
      {CALL(ModeParam3A, getRGRest(19)),                     320,    "81 02 03 04", 0x81020304},
      {CALL(ModeParam3AKX440, getMinimumCapa(44)),           714,    "01 02",       0x102},
      {CALL(ModeParam3AKX440, getLUmaxcapa(44)),             716,    "01 02 03 04", 0x01020304},
      {CALL(ModeParam3AKX440, getRGRest(44)),                720,    "01 02 03 04", 0x01020304},
      {CALL(ModeParam3C, getPCCTL(1)),                       11,     "FF",          1},
      {CALL(ModeParam3C, getPCSpecCTL(1)),                   11,     "FF",          0x80},
      {CALL(ModeParam3C, getPCLunCTL(1)),                    13,     "09",          9},
      {CALL(ModeParam3CKX440, getPCLunCTL(1)),               14,     "01 2C",       300},
      {CALL(ModeParam3E16, getDefinedLuCount()),             8,      "40",          64},
      {CALL(ModeParam3E16, getLastDefinedLuNumber()),        9,      "3F",          63},
      {CALL(ModeParam3E16, getLuNumber(3)),                  400,    "03",          3},
      {CALL(ModeParam3E16, getCurrentController(63)),        8081,   "12",          1},
      {CALL(ModeParam3E16, getDefaultController(63)),        8081,   "12",          2},
      {CALL(ModeParam3E16, getLuCondition(63)),              8082,   "21",          1},
      {CALL(ModeParam3E16, getRgNumber(63)),                 8083,   "13",          19},
      {CALL(ModeParam3E16, getRaidLevel(63)),                8084,   "80",          128},
      {CALL(ModeParam3E16, getLuValidStatus(63)),            8085,   "04",          4},
      {CALL(ModeParam3E16, getRaidGroupLastLu(63)),          8086,   "01",          1},
      {CALL(ModeParam3E16, getStagingSize(63)),              8092,   "02 01",       513},
      {CALL(ModeParam3E2F, getLuCapacity(127)),              16280,  "81 02 03 04", 0x81020304},
      {CALL(ModeParam3E16KX440, getDefinedLuCount()),        8,      "01 2C",       300},
      {CALL(ModeParam3E16KX440, getLastDefinedLuNumber()),   10,     "01 FF",       511},
      {CALL(ModeParam3E16KX440, getLuNumber(3)),             112,    "01 2C",       300},
      {CALL(ModeParam3E16KX440, getCurrentController(511)),  16370,  "12",          1},
      {CALL(ModeParam3E16KX440, getDefaultController(511)),  16370,  "12",          2},
      {CALL(ModeParam3E16KX440, getLuCondition(511)),        16371,  "21",          1},
      {CALL(ModeParam3E16KX440, getRgNumber(511)),           16372,  "2C",          44},
      {CALL(ModeParam3E16KX440, getRaidLevel(511)),          16373,  "05",          5},
      {CALL(ModeParam3E16KX440, getLuValidStatus(511)),      16374,  "04",          4},
      {CALL(ModeParam3E16KX440, getRaidGroupLastLu(511)),    16375,  "01",          1},
      {CALL(ModeParam3E17, getOldLuCount()),                 8,      "40",          64},
      {CALL(ModeParam3E17, getOldPinInfo(63)),               268,    "01 02 03 04", 0x01020304},
      {CALL(ModeParam3E30, getLuDefinedStatus(127)),         1032,   "02",          2},
      {CALL(ModeParam3E17KX440, getPinInfo(511)),            4108,   "01 02 03 04", 0x01020304},
      {CALL(ModeParam3E21, getPairInformation(63)),          1016,   "02",          2},
      {CALL(ModeParam3E21, getPairLU(63)),                   1018,   "06",          6},
      {CALL(ModeParam3E31, getPairLU(127)),                  2042,   "06",          6},
      {CALL(ModeParam3E21KX440, getPairLU(511)),             8186,   "01 2C",       300},
      {CALL(ModeParam3E3CKX440, getPairCount()),             6,      "03",          3},
      {CALL(ModeParam3E3CKX440, getMirrorMaxCount()),        7,      "0E",          14},
      {CALL(ModeParam3E3CKX440, getPairAttribute(511)),      24537,  "01",          1},
      {CALL(ModeParam3E3CKX440, getMirrorLU(511, 21)),       24582,  "01 FF",       511},
      {CALL(ModeParam3E3CKX440, getMirrorLU(0, 0)),          12,     "FF FF",       -1},
      {CALL(ModeParam3E23, getLuCondition(63)),              6067,   "10",          16},
      {CALL(ModeParam3E23, getChildLuCount(0)),              36,     "03",          3},
      {CALL(ModeParam3E23, getChildLuNumber(2, 3)),          235,    "08",          8},
      {CALL(ModeParam3E32, getLuCondition(127)),             20339,  "10",          16},
      {CALL(ModeParam3E32, getChildLuCount(1)),              196,    "03",          3},
      {CALL(ModeParam3E32, getChildLuNumber(127, 119)),      20479,  "64",          100},
      {CALL(ModeParam3E82KX440, getLuUniteInfo(511)),        539632, "01",          1},
      {CALL(ModeParam3E82KX440, getParentChildInfo(511)),    539633, "01",          1},
      {CALL(ModeParam3E82KX440, getLuCondition(511)),        539636, "40",          64},
      {CALL(ModeParam3E82KX440, getLuSize(511)),             539640, "81 02 03 04", 0x81020304},
      {CALL(ModeParam3E82KX440, getChildLuCount(511)),       539660, "01 2C",       300},
      {CALL(ModeParam3E82KX440, getChildLuNumber(511, 511)), 540686, "01 FF",       511},
      {CALL(ModeParam3E07, getFormatStatus(63)),             1268,   "02",          2},
      {CALL(ModeParam3E2B, getFormatPercent(127)),           2550,   "80 01",       0x8001},
      {CALL(ModeParam3E38KX440, getFomatMode()),             8,      "01",          1},
      {CALL(ModeParam3E38KX440, getTotalPercent()),          10,     "32",          50},
      {CALL(ModeParam3E38KX440, getRestTime()),              12,     "01 02 03 04", 0x01020304},
      {CALL(ModeParam3E38KX440, getEntry(511)),              16368,  "01",          1},
      {CALL(ModeParam3E38KX440, getFormatStatus(511)),       16369,  "09",          9},
      {CALL(ModeParam3E38KX440, getFormatPercent(511)),      16370,  "80 01",       0x8001},
      {CALL(ModeParam3E38KX440, getSSB(511).back()),         16387,  "5A",          0x5A},
  });
  // clang-format on
}

// The bytes before a call are chosen to show which neighbours survive. setDefaultController(9)
// turns F6 into F1: only the low three bits are replaced, and 9 is cut to 1. setLUDel(2) clears
// its flag because only the lowest bit of the value counts. setReservedPCSpecCTL takes its flag in
// place, so 128 sets the top bit and 1 clears it. Others reset the rest of their byte, as setInit
// does on ModeParam3A when 7F becomes 80. setRGRest must do nothing under 0409, whose entries have
// no such field.
TEST(StoragePages, SettersChangeTheirFieldsAlone) {
  // clang-format off
  expectWrites({
      {CALL(ModeParam31, setLUSet(1)),                       2,    "11", "91"},
      {CALL(ModeParam31, setCTLChg(1)),                      2,    "11", "19"},
      {CALL(ModeParam31, setDefaultController(9)),           2,    "F6", "F1"},
      {CALL(ModeParam31, setInit(1)),                        3,    "01", "81"},
      {CALL(ModeParam31, setLUExt(1)),                       3,    "01", "41"},
      {CALL(ModeParam31, setLUDel(2)),                       3,    "FF", "DF"},
      {CALL(ModeParam31, setRGNumber(44)),                   4,    "",   "2C"},
      {CALL(ModeParam31, setBlockAlloc(0x81020304)),         8,    "",   "81 02 03 04"},
      {CALL(ModeParam31, setStaging(513)),                   12,   "",   "02 01"},
      {CALL(ModeParam37, setDataCondition(0x21)),            2,    "FF", "01"},
      {CALL(ModeParam3A, setInit(1)),                        3,    "7F", "80"},
      {CALL(ModeParam3A, setRGSet(2, 1)),                    20,   "01", "81", "0409"},
      {CALL(ModeParam3A, setRGDel(2, 0)),                    20,   "FF", "BF", "0409"},
      {CALL(ModeParam3A, setRGRest(0, 5)),                   16,   "",   "",   "0409"},
      {CALL(ModeParam3A, setRLUDel(19, 1)),                  308,  "80", "A0"},
      {CALL(ModeParam3A, setNoPty(19, 1)),                   308,  "80", "81"},
      {CALL(ModeParam3A, setRaidLevel(19, 128)),             309,  "",   "80"},
      {CALL(ModeParam3A, setStartPort(19, 9)),               310,  "",   "09"},
      {CALL(ModeParam3A, setStartRow(19, 9)),                311,  "",   "09"},
      {CALL(ModeParam3A, setRGRest(19, 0x81020304)),         320,  "",   "81 02 03 04"},
      {CALL(ModeParam3AKX440, setStartHDU(44, 14)),          710,  "",   "0E"},
      {CALL(ModeParam3AKX440, setStartUnit(44, 14)),         711,  "",   "0E"},
      {CALL(ModeParam3AKX440, setWidth(44, 15)),             712,  "",   "0F"},
      {CALL(ModeParam3AKX440, setDepth(44, 2)),              713,  "",   "02"},
      {CALL(ModeParam3C, setReservedPCSpecCTL(1, 1)),        15,   "FF", "7F"},
      {CALL(ModeParam3C, setReservedPCLunCTL(1, 3)),         17,   "",   "03"},
      {CALL(ModeParam3CKX440, setReservedPCSpecCTL(1, 128)), 17,   "01", "81"},
      {CALL(ModeParam3CKX440, setReservedPCLunCTL(1, 300)),  20,   "",   "01 2C"},
      {CALL(ModeParam3E16, setControllers(63, 0x10)),        8081, "FF", "10"},
      {CALL(ModeParam3E2F, setLuConditionByte(127, 2)),      16274, "FF", "02"},
      {CALL(ModeParam3E22, setUniteSeparate(1)),             6,    "",   "01"},
      {CALL(ModeParam3E22, setParentLUN(200)),               7,    "",   "C8"},
      {CALL(ModeParam3E22, setChildLUN(200)),                8,    "",   "C8"},
      {CALL(ModeParam3E22KX440, setParentLUN(300)),          8,    "",   "01 2C"},
      {CALL(ModeParam3E22KX440, setChildLUN(300)),           10,   "",   "01 2C"},
      {CALL(ModeParam3E36KX440, setMode(258)),               7,    "",   "02"},
      {CALL(ModeParam3E36KX440, setLUN(300)),                8,    "",   "01 2C"},
      {CALL(ModeParam3E36KX440, setLUCapa(0x81020304)),      10,   "",   "81 02 03 04"},
      {CALL(ModeParam3E36KX440, setNewLUN(511)),             14,   "",   "01 FF"},
      {CALL(ModeParam3E37KX440, setMode(1)),                 16,   "",   "01"},
      {CALL(ModeParam3E37KX440, setFormatEntry(511, 1)),     4112, "",   "01"},
  });
  // clang-format on
}

// The group count does not simply grow with the revision: 0959 has six groups like 0409, while
// 0653 has 45. Short pages take 4 + 8 bytes per group, so 6 groups make 52. Long ones take 4 + 16
// per group and 12 more, so 20 groups make 336.
TEST(RaidGroupPage, TheModelDecidesGroupCountAndLengthField) {
  const struct {
    Revision micro;
    int groups;
    int size;
    int length;
  } cases[] = {{"0307", 4, 36, 1},
               {"0409", 6, 52, 1},
               {"0559", 20, 336, 0x14D},
               {"0653", 45, 736, 0x14D},
               {"0959", 6, 52, 1}};
  for (const auto& [micro, groups, size, length] : cases) {
    // Names the revision in a failure of any of the three checks below.
    SCOPED_TRACE(micro.c_str());
    // The page starts at byte 16, behind the header. Its length is either the single byte 01 or
    // the two bytes 01 4D, depending on the layout. The wide form is needed because 336 - 3 = 333
    // = 0x14D does not fit in one byte.
    const ModePage page = createModeParam3A(bodyWith(16, "3A 01 4D", 32), micro);
    // The lambda is generic because the page may have either of the two layouts, and which one is
    // known only at run time.
    const auto count = [](auto layout) { return layout.getRaidNum(); };
    // The inner parentheses keep the comma between the template arguments from splitting the macro
    // argument.
    EXPECT_EQ((visitLayout<ModeParam3A, ModeParam3AKX440>(*page, count)), groups);
    EXPECT_EQ(page->getSize(), size);
    EXPECT_EQ(page->getLength(), length);
  }
}

// In a 16-byte entry the last LBA lies at +8 and the rest at +12. Under 0409 entries have only 8
// bytes, so those offsets would fall into the following group. The getters must return 0 instead.
TEST(RaidGroupPage, AShortEntryDoesNotBorrowTheNextGroupsBytes) {
  // Filled with 0x77 so that any borrowed byte gives a value other than 0.
  const OwnedBytes body{sim::Image(52, 0x77)};
  const ModeParam3A page{{body, "0409"}};
  // For group 0 the missing fields would overlap group 1 at offset 12; for group 5 they would
  // start at 52, the very end of the page.
  for (const int group : {0, 5}) {
    EXPECT_EQ(page.getLastLBA(group), 0U);
    EXPECT_EQ(page.getRGRest(group), 0U);
  }
}

// Callers can tell an entry that is not there by the -1 of getCurrentController. The other getters
// give no such sign: they mask the FF of an absent byte and return 15.
TEST(LuTablePage, AnEntryPastThePageHasNoCurrentController) {
  const OwnedBytes body = bodyWith(16370, "F0", 16400);
  // Cut to 8205 bytes, the page still holds the controllers of entry 63 at 8081, but those of
  // entry 64 would lie at 16 + 64 * 128 + 1 = 8209.
  const ModeParam3E16 table{{body.getRange(0, 8205)}};
  EXPECT_EQ(table.getCurrentController(63), 9);
  EXPECT_EQ(table.getCurrentController(64), -1);
  EXPECT_EQ(table.getDefaultController(64), 15);
  EXPECT_EQ(table.getLuCondition(64), 15);
  // The controllers of entry 128 would be at 16 + 128 * 128 + 1 = 16401, just past the 16400
  // bytes.
  EXPECT_EQ(ModeParam3E2F{{body}}.getCurrentController(128), -1);
  // A stored F0 also has 15 in its high half. It must stay 15, so the -1 has to come from the
  // position and not from the value.
  EXPECT_EQ(ModeParam3E16KX440{{body}}.getCurrentController(511), 15);
  EXPECT_EQ(ModeParam3E16KX440{{body}}.getCurrentController(512), -1);
}

// Block lengths received from the device must not be sent back as they are. headerInitialize
// replaces the 4096 read here with 512 or 520, depending on the revision.
TEST(LuDefinitionPage, GoesOutWithTheBlockLengthOfTheMicrocode) {
  for (const auto& [micro, sent] : {std::pair{"0409", 512}, {"1409", 520}}) {
    // The three bytes at offset 9 are the block length, high byte first: 00 10 00 is 4096.
    const ModePage page = createModeParam31(bodyWith(9, "00 10 00", 28), micro);
    EXPECT_EQ(page->getBlockLength(), 4096);
    page->headerInitialize();
    EXPECT_EQ(page->getBlockLength(), sent);
  }
}

TEST(FormatProgressPage, SenseBytesMayEndWithThePageOrBeyondIt) {
  // Entries take 20 bytes from offset 8, so entry 63 starts at 8 + 63 * 20 = 1268. Its 16 sense
  // bytes start 4 bytes later, at 1272, and end exactly with the page at 1288.
  const OwnedBytes body = bodyWith(1272, "70 00 03 00 00 00 00 08 00 00 00 00 11 01 02 03", 1288);
  EXPECT_EQ(hexText(ModeParam3E07{{body}}.getSSB(63)), "70000300000000080000000011010203");
  // Two bytes fewer still give a full 16-byte result: the 02 03 that fell off the end are read as
  // FF FF.
  EXPECT_EQ(hexText(ModeParam3E07{{body.getRange(0, 1286)}}.getSSB(63)),
            "7000030000000008000000001101FFFF");
}

}  // namespace
}  // namespace qelm::test
