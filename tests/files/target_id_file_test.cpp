/*
 * Checks how a target ID file is imported into both controllers' records: which table a mode line
 * fills, which lines are refused, and what a refusal leaves in memory. Each test sets up a
 * `TestArray`, composes a text with `fileOf` and imports it through `Records`, whose known
 * starting bytes let a plain count show how much was written.
 */
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include <qelm/host_access_files.h>

#include "support/reports.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

// Each mode fills one table and sets one mode value: `single` with 0, `multi` with 128, `mapping`
// with 64.
constexpr const char* kSingle = "S-TID,M-LUN : YES\n";
constexpr const char* kMulti = "M-TID,S-LUN : YES\n";
constexpr const char* kMapping = "M-TID,M-LUN : YES\n";

// The modes must end in a newline, or "Data" would run on from the last of them. The data may end
// without one.
std::string fileOf(const std::string& modes, const std::string& data) {
  return "Information file for Target ID configuration\n" + modes +
         "Data\nPort  Target ID     H-LUN     LUN\n" + data;
}

// Both controllers' records, every byte of them 0x55 to begin with.
struct Records : std::array<TargetId, 2> {
  // No test here imports the value 85, so a byte still at 0x55 is one that the import did not
  // write.
  Records() { std::memset(data(), 0x55, sizeof *this); }

  KXResult read(const std::string& content) {
    putFile("tid", content);
    return KX_TargetIdImport(kUnit, "tid", &front(), &back());
  }
  KXResult readFor(const char* revision, const std::string& content) {
    putFile("tid", content);
    return KX_WZTargetIdImport(kUnit, "tid", revision, 0, &front(), &back());
  }

  long bytesOf(uint8_t value) const {
    const auto* bytes = reinterpret_cast<const uint8_t*>(data());
    return std::count(bytes, bytes + sizeof *this, value);
  }
  bool untouched() const { return bytesOf(0x55) == sizeof *this; }
};

TEST(TargetIdFile, MapsTheLunsOfFibrePorts) {
  TestArray array{kKX330Fibre};
  Records records;
  const std::string modes = "\nS-TID,M-LUN : YES\n \t\nM-TID,M-LUN\t:YES \nM-TID,S-LUN : yes\n";
  // The second line is controller 1, port D (index 3), H-LUN 63 and LUN 63, with the rest passed
  // over. The third repeats H-LUN 2, and its 5 replaces the 4.
  ASSERT_EQ(records.read(fileOf(modes, "0A -- 2 4\n\n 1d--63 63 1 remark\n0A -- 2 5")), 0U);

  EXPECT_EQ(records[0].target_id_mode, 64);
  EXPECT_EQ(records[1].target_id_mode, 64);
  EXPECT_EQ(records[0].target_config[0].mapping[15].lun[2], 5);
  EXPECT_EQ(records[1].target_config[3].mapping[15].lun[63], 63);
  // Unset entries are 255: 16384 in both tables, less the two that the data set.
  EXPECT_EQ(records.bytesOf(255), 2 * 4 * 16 * 128 - 2);
  EXPECT_EQ(records.bytesOf(0x55), 2 * (4 + 4 * 17));  // ctrl_flag, single and multi

  // This array's LUNs end at 63, and its Fibre ports take no target number, only two dashes
  // together.
  for (const char* line : {"0A -- 2 64\n", "0A -- 64 2\n", "0A 15 2 5\n", "0A - - 2 5\n"}) {
    EXPECT_EQ(records.read(fileOf(kMapping, line)), 261U) << line;
  }
  EXPECT_EQ(array->changesSent(), 0U);
}

TEST(TargetIdFile, FillsOnlyTheTableOfTheChosenMode) {
  const TestArray array{kKX220Scsi};
  Records single;
  ASSERT_EQ(single.read(fileOf(kSingle, "1b 7 -- --\n")), 0U);
  EXPECT_EQ(single[1].target_id_mode, 0);
  EXPECT_EQ(single[1].target_config[1].single, 7);
  EXPECT_EQ(single.bytesOf(255), 2 * 4 - 1);

  Records multi;
  ASSERT_EQ(multi.read(fileOf(kMulti, "0C +15 63\n")), 0U);
  EXPECT_EQ(multi[1].target_id_mode, 128);
  EXPECT_EQ(multi[0].target_config[2].multi[15], 63);
  EXPECT_EQ(multi.bytesOf(255), 2 * 4 * 16 - 1);

  Records none;
  // With no mode chosen the import still succeeds, and it fills the mapping table with 255 as well
  // as the mode.
  ASSERT_EQ(none.read(fileOf("S-TID,M-LUN : NO\n", "never read\n")), 0U);
  EXPECT_EQ(none[1].target_id_mode, 255);
  EXPECT_EQ(none.bytesOf(255), 2 * (1 + 4 * 16 * 128));
}

TEST(TargetIdFile, AFaultBeforeTheDataLeavesTheRecordsAlone) {
  const TestArray array{kKX220Scsi};
  const std::string good = fileOf(kSingle, "");
  for (const std::string& content :
       {std::string{}, edited(good, "configuration", "configuration\r"),
        good.substr(0, good.find("Data")), edited(good, "Data", "Data "),
        edited(good, "Data", "X-TID : NO\nData"), edited(good, " :", ":"), edited(good, "YES", ""),
        edited(good, "YES", "YES too")}) {
    Records records;
    EXPECT_EQ(records.read(content), 261U) << content;
    EXPECT_TRUE(records.untouched()) << content;
  }
}

TEST(TargetIdFile, RefusesBadDataAndKeepsTheLinesBeforeIt) {
  const TestArray array{kKX220Scsi};
  // 6 + 93 makes 99 characters, the most that a line may have; one more blank is refused below.
  const std::string longest = "0A 1 2" + std::string(93, ' ');
  // Cut to 32 bits, 4294967297 would pass as 1 and 4294967298 as 2. A lone blank is refused too,
  // unlike an empty line.
  for (const std::string line :
       {"2A 1 2", "0E 1 2", "0 A 1 2", "0A 16 2", "0A -1 2", "0A -- 2", "0A 1", "0A 1 2 3",
        "0A 1 64", "0A 1 -1", "0A 4294967297 2", "0A 1 4294967298", "0A 1 2 4294967296", " "}) {
    Records records;
    EXPECT_EQ(records.read(fileOf(kMulti, longest + "\n" + line + "\n")), 261U) << line;
    EXPECT_EQ(records[0].target_config[0].multi[1], 2);
    EXPECT_EQ(records.bytesOf(255), 2 * 4 * 16 - 1) << line;
  }
  Records records;
  EXPECT_EQ(records.read(fileOf(kMulti, longest + " ")), 261U);
  EXPECT_EQ(records.read(fileOf(kSingle, "0A 1 2\n")), 261U);
  // The two blanks aim the edit at the column heading, as the title has only one after "Target
  // ID".
  EXPECT_EQ(records.read(edited(fileOf(kSingle, ""), "Target ID  ", "Target")), 261U);
}

TEST(TargetIdFile, TheWizardGoesByTheGivenRevisionAndAsksNoArray) {
  TestArray array{kKX330Fibre};
  Records records;
  EXPECT_EQ(records.readFor("05", fileOf(kSingle, "")), 258U);
  EXPECT_TRUE(records.untouched());

  EXPECT_EQ(records.readFor("050", fileOf(kMapping, "0B 3 1 9\n")), 0U);
  EXPECT_EQ(records[0].target_config[1].mapping[3].lun[1], 9);
  const std::string last = fileOf(kMapping, "0A -- 127 127\n");
  // LUN 127 passes here but not with the next two revisions, so both the first and the second
  // character matter.
  EXPECT_EQ(records.readFor("3559/A", last), 0U);
  EXPECT_EQ(records.readFor("0559/A", last), 261U);
  EXPECT_EQ(records.readFor("3459/A", last), 261U);
  EXPECT_TRUE(array->commands().empty());
}

TEST(TargetIdFile, NeedsAFileAndAModelWithTargetIds) {
  Records records;
  {
    const TestArray array{kKX330With128Lus};
    EXPECT_EQ(KX_TargetIdImport(kUnit, "missing", &records[0], &records[1]), 260U);
    EXPECT_EQ(KX_TargetIdImport("nobody", "tid", &records[0], nullptr), 258U);
    EXPECT_EQ(records.read(fileOf(kMapping, "0A -- 127 127\n")), 0U);
  }
  const TestArray array{kKX440Fibre};
  EXPECT_EQ(records.read(fileOf(kMapping, "")), 279U);
  // The revision does not override the registered unit, whose model is refused all the same.
  EXPECT_EQ(records.readFor("0559/A", fileOf(kMapping, "")), 279U);
}

}  // namespace
}  // namespace qelm::test
