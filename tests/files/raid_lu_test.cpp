/*
 * Exports the RAID groups, LUs and drives of simulated arrays as text reports and imports them
 * again. ConfiguredArray provides the hardware, exported() makes a report, and Lists holds what an
 * import gives back. A plain import empties the array and returns the groups and LUs needed to
 * rebuild it, while a file marked with [Update] is only read. Tests of faulty files therefore edit
 * an exported report line by line and check that the array was not changed.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <qelm/reports.h>

#include "files/raid_lu/short_report.h"
#include "sim/families/options.h"
#include "sim/families/storage.h"
#include "sim/families/wizard.h"
#include "support/reports.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

using sim::Drives;
using sim::Image;
using sim::Storage;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

const sim::Profile kSmallKX330{.revision = "0508/A", .dual = false, .deviceType = 1};
const sim::Profile kSmallKX440{.revision = "0653/A", .dual = false, .deviceType = 2};
const std::string kUpdate = "[Update]\n";

// Two RAID groups with three LUs, a larger spare, and some hardware that is not well.
class ConfiguredArray : public TestArray {
 public:
  explicit ConfiguredArray(const sim::Profile& profile) : TestArray(profile) {
    const sim::Model model = profile.model();
    // Arrays with a device type other than 0 have a single row here, so the second group moves
    // from row 1, port 1 to row 0, port 6.
    const bool oneRow = profile.deviceType != 0;
    // 2^33 blocks leave room for LU 0, whose capacity on a KX440 is 0xC0000000 or 3221225472
    // blocks, more than a signed 32-bit number holds.
    storage().addGroup(0, {.level = 5, .width = 5, .blocks = model == sim::KX440 ? 1ULL << 33 : 0});
    storage().addGroup(2,
                       {.level = 129, .port = oneRow ? 6 : 1, .row = oneRow ? 0 : 1, .width = 4});
    storage().addLu(0, {.capacity = model == sim::KX440 ? 0xC0000000 : 3145728});
    // The current controller differs from the default one, so a report that mixed up the two
    // columns would show it.
    storage().addLu(1, {.staging = 64, .currentController = 1, .condition = Storage::kUnformatted});
    storage().addLu(2, {.group = 2, .defaultController = 1, .condition = Storage::kRegressed});

    Image& status = (*this)->page(0x33).image();
    if (model == sim::KX220) {
      Image& wizard = (*this)->family<sim::Wizard>().system();
      wizard.put32(24, 70010627);                // row 0, below the spare in that row
      wizard.put32(28, 0x00ABCDEF);              // row 1
      status.put(202, Image::fromHex("80 48"));  // 256 MB; 64 MB, detached
      status.put8(6, 0x02);                      // fan 1
    } else if (model == sim::KX330) {
      // The size follows from the last block: (0x0429B9E4 + 1) * 512 bytes are about 35.8 billion.
      drives().at({0, 1}).lastLba = 0x0429B9E4;  // 36 GB
      status.put(8, Image::fromHex("A0 18"));    // 512 MB; none
      status.put8(33, 0x02);                     // loop 1
    } else {
      drives().at({0, 1}).lastLba = 0x10BADEC7;        // 146 GB
      status.put(180, Image::fromHex("C0 18 A8 00"));  // 1 GB, none; 512 MB detached, unknown
      status.put8(208, 0x02);                          // fan 1
    }
  }

  Storage& storage() { return (*this)->family<Storage>(); }
  Drives& drives() { return (*this)->family<Drives>(); }
};

std::string exported() {
  EXPECT_EQ(KX_RaidLuExport(kUnit, "report"), 0U);
  return reportIn("report");
}

// The two lists that an import fills. They are as long as any model needs, because the call is not
// told their length.
struct Lists {
  KXResult import(const std::string& report) {
    putFile("import", report);
    return KX_RaidLuImport(kUnit, "import", groups.data(), lus.data());
  }

  std::vector<RaidGroup> groups = std::vector<RaidGroup>(QELM_MAX_RAID_GROUPS);
  std::vector<LogicalUnit> lus = std::vector<LogicalUnit>(QELM_MAX_LUS);
};

// The first line of the report that holds the text.
std::string lineWith(const std::string& report, std::string_view text) {
  const size_t at = report.find(text);
  // On the first line rfind() gives npos, and npos + 1 wraps to 0, the start of the report.
  const size_t start = report.rfind('\n', at) + 1;
  return report.substr(start, report.find('\n', at) + 1 - start);
}

// The report with the line that holds `anchor` replaced.
struct Edit {
  std::string anchor;
  std::string lines;
  KXResult result;
  // Unless given, the result for an update is the same. The default reads the member above, which
  // must therefore be declared first.
  KXResult resultOfUpdate = result;
};

// Makes one report and applies each edit to a fresh copy of it. The update is tried first because
// it never changes the array.
void expectResults(ConfiguredArray& array, std::initializer_list<Edit> edits) {
  const std::string report = exported();
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.lines);
    const std::string file = edited(report, lineWith(report, edit.anchor), edit.lines + '\n');
    EXPECT_EQ(Lists{}.import(kUpdate + file), edit.resultOfUpdate);
    // An edit that is expected to succeed is tried as an update alone, since a plain import would
    // empty the array for the edits that follow.
    if (edit.result != 0) {
      EXPECT_EQ(Lists{}.import(file), edit.result);
    }
    // Stops at the first change, because later edits rely on an array that still matches the
    // report.
    ASSERT_EQ(array->changesSent(), 0U);
  }
}

TEST(RaidLuExport, WritesEachModelsFormat) {
  const std::pair<sim::Profile, const char*> models[] = {{kKX220Scsi, "raid_lu_kx220.txt"},
                                                         {kSmallKX330, "raid_lu_kx330_small.txt"},
                                                         {kKX330Fibre, "raid_lu_kx330.txt"},
                                                         {kSmallKX440, "raid_lu_kx440_small.txt"}};
  for (const auto& [profile, expected] : models) {
    ConfiguredArray array{profile};
    exported();
    expectReport("report", expected);
    EXPECT_EQ(array->changesSent(), 0U);
  }
}

TEST(RaidLuExport, ShowsGapsTroubleAndRemotePathsOfAKX440) {
  ConfiguredArray array{kKX440Fibre};
  // With LUs 0 to 2 present, 300 and 511 leave two gaps in the list, and 511 is the highest
  // number.
  array.storage().addLu(300, {.condition = 4, .valid = Storage::kInvalidated});
  array.storage().addLu(511, {.condition = Storage::kDetached, .valid = Storage::kInvalidated});
  for (int port = 5; port < 14; ++port) {
    for (const int row : {0, 1}) array.drives().remove({row, port});
  }
  array.drives().at({0, 2}).status = 8;  // pulled out
  array.drives().at({1, 0}).lastLba = 1234;
  // The remote paths are listed only while this option is on; the page set below supplies their
  // values.
  array->family<sim::Options>().enable(9);
  array->page(0x3E25).image().put(48, Image::fromHex("02 01 01 00"));

  exported();
  expectReport("report", "raid_lu_kx440.txt");
}

TEST(RaidLuExport, ReportsADeadControllerAsItsPartnerSeesIt) {
  {
    ConfiguredArray array{kKX440Fibre};
    // Controller 0 no longer answers, so what the report says of it has to come from controller 1.
    // The byte at 176 decides between Recon and Detach.
    array.unplug(0);
    array->page(0x33).image().put8(176, 0xC0);
    std::string report = exported();
    EXPECT_THAT(report, HasSubstr("0     Recon\n1     Normal\n"));
    EXPECT_THAT(report,
                HasSubstr("\n0           1024    Normal             512    Detached     \n"));
    array->page(0x33).image().put8(176, 0xE0);
    report = exported();
    EXPECT_THAT(report, HasSubstr("0     Detach\n"));
    EXPECT_THAT(report,
                HasSubstr("\n0            ---    ---                512    Detached     \n"));
  }
  ConfiguredArray array{kKX330Fibre};
  array.unplug(0);
  // A KX330 leaves the columns of the dead controller blank, where a KX440 still shows a state or
  // dashes.
  EXPECT_THAT(exported(), HasSubstr("\n0" + std::string(38, ' ') + "512    Normal       \n"));
}

TEST(RaidLuExport, LeavesOutWhatOldMicrocodeLacks) {
  ConfiguredArray array{{.revision = "0403/A"}};
  const std::string report = exported();
  EXPECT_THAT(report, HasSubstr("Flash Program Revision : \n"));
  EXPECT_THAT(report, HasSubstr("not define.\n\n---- Cache"));
}

TEST(RaidLuExport, CutsTheArraysCountsToItsLists) {
  ConfiguredArray array{kKX440Fibre};
  // Both this count and the one in page 0x33 are beyond what the lists hold. The report must end
  // at entry 31, and its own import must accept it.
  array.drives().rows = 200;
  array->page(0x33).image().put8(179, 200);
  const std::string report = exported();
  EXPECT_THAT(report, HasSubstr("\n31     "));
  EXPECT_THAT(report, Not(HasSubstr("\n32     ")));
  EXPECT_EQ(Lists{}.import(kUpdate + report), 0U);
}

TEST(RaidLuExport, KeepsTheOldFileUntilTheArrayHasAnswered) {
  ConfiguredArray array{kKX440Fibre};
  putFile("report", "old");
  // Both controllers have to fail, as one can answer for the other. The result then carries the
  // sense of the second, 0x2100.
  array->inject({.page = 0x33, .controller = 0, .status = sim::check(5, 0x2000)});
  array->inject({.page = 0x33, .controller = 1, .status = sim::check(5, 0x2100)});
  EXPECT_EQ(KX_RaidLuExport(kUnit, "report"), 0x01052100U);
  EXPECT_EQ(contentOf("report"), "old");

  // This page is read when the report has already been started, so the old content is gone and the
  // file ends with the last list that was complete.
  array->inject({.page = 0x3E08, .status = sim::check(5, 0x2000)});
  EXPECT_EQ(KX_RaidLuExport(kUnit, "report"), 0x01052000U);
  EXPECT_THAT(contentOf("report"), EndsWith(" MB\n\n-- End\n\n"));

  EXPECT_EQ(KX_RaidLuExport(kUnit, "."), 260U);
  EXPECT_EQ(KX_RaidLuExport(kUnit, "/dev/full"), 265U);
  EXPECT_EQ(KX_RaidLuExport(kUnit, nullptr), 258U);
}

TEST(RaidLuExport, ForgivesOnlyAMissingRemotePathFeatureOnAKX440) {
  // On a KX440, sense 0x9536 just leaves the section out, while 0x2000 fails the export. On a
  // KX330 even that does no harm. The section is missing from the report in all three cases.
  const std::tuple<sim::Profile, int, KXResult> cases[] = {
      {kKX440Fibre, 0x9536, 0}, {kKX440Fibre, 0x2000, 0x01052000}, {kKX330Fibre, 0x2000, 0}};
  for (const auto& [profile, sense, result] : cases) {
    TestArray array{profile};
    array->family<sim::Options>().enable(9);
    array->inject({.page = 0x3E25, .status = sim::check(5, sense)});
    EXPECT_EQ(KX_RaidLuExport(kUnit, "report"), result);
    EXPECT_THAT(contentOf("report"), Not(HasSubstr("Remote Path")));
  }
}

TEST(ShortReport, ListsTheLusUpToTheFirstGap) {
  {
    ConfiguredArray array{kKX330Fibre};
    // LU 3 does not exist, so the list ends before this one.
    array.storage().addLu(4);
    array.storage().lu(0).condition = 4;
    ASSERT_EQ(KX_RgLuFileOutput(kUnit, "short"), 0U);
    expectReport("short", "short_kx330.txt");
    // The short report is meant for reading: the import does not accept its format.
    EXPECT_EQ(Lists{}.import(contentOf("short")), 1047U);
    EXPECT_EQ(KX_RgLuFileOutput(kUnit, "/dev/full"), 265U);
    EXPECT_EQ(KX_RgLuFileOutput(kUnit, nullptr), 258U);

    // The page is read before the file is created, so a failure leaves no file behind.
    array->inject({.page = 0x3A, .status = sim::check(5, 0x2000)});
    EXPECT_EQ(KX_RgLuFileOutput(kUnit, "none"), 0x01052000U);
    EXPECT_FALSE(std::filesystem::exists("none"));
  }
  const TestArray array{kKX440Fibre};
  EXPECT_EQ(KX_RgLuFileOutput(kUnit, "short"), 279U);
}

TEST(ShortReport, TakesTheLevelCharacterFromTheLowByte) {
  // Only the low byte counts: 0x305 gives 5, 0x7F81 gives 0x81 or 129 and so A, and -256 gives 0.
  // The low byte of -1 is 255, which is no known level.
  for (const auto& [level, character] : {std::pair{5, '5'},
                                         {129, 'A'},
                                         {128, 'B'},
                                         {193, 'C'},
                                         {10, '?'},
                                         {0x305, '5'},
                                         {0x7F81, 'A'},
                                         {-256, '0'},
                                         {-1, '?'}}) {
    EXPECT_EQ(levelCharacter(level), character) << level;
  }
}

TEST(RaidLuImport, EmptiesTheArrayAndGivesWhatRebuildsIt) {
  for (const auto& profile : {kKX220Scsi, kSmallKX330, kKX330Fibre, kKX440Fibre}) {
    SCOPED_TRACE(profile.revision);
    ConfiguredArray array{profile};
    // Sets a small capacity for the rebuild and brings the current controllers of LUs 1 and 2 in
    // line with their default ones.
    array.storage().lu(0).capacity = 4096;
    array.storage().lu(1).currentController = 0;
    array.storage().lu(2).currentController = 1;
    // Adds the groups before the LUs that lie in them. Unused entries are told by a width of 0 or
    // the undefined status and are skipped.
    const auto rebuilt = [&](const Lists& lists) {
      for (const RaidGroup& group : lists.groups) {
        EXPECT_EQ(group.width != 0 ? KX_RaidGroupAdd(kUnit, &group) : 0, 0U);
      }
      // The LU is copied because the call takes a pointer to one that is not const, while the
      // lists are.
      for (LogicalUnit lu : lists.lus) {
        EXPECT_EQ(lu.status != QELM_LU_UNDEFINED ? KX_LogicalUnitAdd(kUnit, &lu) : 0, 0U);
      }
      return exported();
    };

    Lists lists;
    ASSERT_EQ(lists.import(exported()), 0U);
    // A single change to the array removes all groups and LUs together.
    EXPECT_EQ(array->changesSent(), 1U);
    EXPECT_TRUE(array.storage().groups().empty());
    EXPECT_TRUE(array.storage().lus().empty());

    const std::string report = rebuilt(lists);
    const Storage::Group& group = array.storage().groups().at(2);
    EXPECT_EQ(std::tuple(group.level, group.row, group.port, group.width, group.depth),
              profile.deviceType == 0 ? std::tuple(129, 1, 1, 4, 1) : std::tuple(129, 0, 6, 4, 1));
    EXPECT_EQ(array.storage().lus().size(), 3U);
    EXPECT_EQ(array.storage().lu(1).staging, 64);
    ASSERT_EQ(lists.import(report), 0U);
    // The second round starts from the report of the rebuilt array. Equal text shows that nothing
    // more is lost or altered by going through the file.
    EXPECT_EQ(rebuilt(lists), report);
  }
}

TEST(RaidLuImport, ReadsAnUpdateWithoutChangingTheArray) {
  ConfiguredArray array{kKX440Fibre};
  // A product name of two words shifts the words behind it, so the line cannot be read by counting
  // words from the left.
  array.drives().at({0, 0}).product = "TWO WORDS";
  array.drives().spareMode = 4;  // the spare's status is then an empty word
  const std::string report = exported();
  // Makes sure that the status really is missing from the spare's line; otherwise the import would
  // not meet the case this test is for.
  ASSERT_THAT(lineWith(report, "Unit1 ,HDU14"), EndsWith("72GB            \n"));

  Lists lists;
  // Leaves old values in entries that the file does not fill, to show below that the import clears
  // them.
  lists.groups[2].width = lists.lus[511].staging = 9;
  // The edit turns the capacity of LU 1 into the word All, which comes back as 0 and is allowed
  // for an unformatted LU.
  ASSERT_EQ(lists.import("# kept\n" + kUpdate + edited(report, "2048000  Unf", "All Unf")), 0U);
  EXPECT_EQ(array->changesSent(), 0U);

  // The members are widened to 64 bits so that the capacity 0xC0000000 compares as a positive
  // number.
  const auto membersOf = [](const LogicalUnit& lu) {
    return std::vector<int64_t>{lu.luNumber,   lu.capacity,   lu.status,   lu.staging,
                                lu.currentCTL, lu.defaultCTL, lu.rgNumber, lu.raid_level};
  };
  EXPECT_THAT(membersOf(lists.lus[0]), testing::ElementsAre(0, 0xC0000000, 0, 512, 0, 0, 0, 5));
  EXPECT_THAT(membersOf(lists.lus[1]), testing::ElementsAre(1, 0, 2, 64, 1, 0, 0, 5));
  EXPECT_THAT(membersOf(lists.lus[2]), testing::ElementsAre(2, 2048000, 2, 512, 0, 1, 2, 129));
  // An LU that is not in the file is zero but for its status, which marks it as undefined.
  EXPECT_THAT(membersOf(lists.lus[511]), testing::ElementsAre(0, 0, 1, 0, 0, 0, 0, 0));
  EXPECT_EQ(lists.groups[1].rgnum, 2);  // in the file's order
  EXPECT_EQ(lists.groups[2].width, 0);
}

TEST(RaidLuImport, ChecksAKX220sFile) {
  ConfiguredArray array{kKX220Scsi};
  // Drive sizes are hexadecimal block counts: 42C4703 is 70010627, the value set for row 0, and
  // one block more gives 1048. Where two results are given, the second is for an update: a second
  // line for LU 1 is an error only when the array is to be rebuilt.
  expectResults(array, {
                           {"1      -", "1 B 2 4 1 6", 0},
                           {"1      -", "1 5 2 5 1 1", 1049},
                           {"1      -", "1 5 2 0 1", 1049},
                           {"1      -", "1 5 2 0 11", 1049},
                           {"1      -", "1 - x", 1049},
                           {"1      -", "0 5 2 0 3 1", 1049, 0},
                           {"After", "After 4, not define.", 1050},
                           {"Regressed", "1 2048 Normal 512 0 0 0 5", 1050, 0},
                           {"Row0,Port0", "Row0,Port0 V P R 42C4703 Normal", 0},
                           {"Row0,Port0", "Row0,Port0 V P R 42C4704 Normal", 1048},
                           {"Row0,Port0", "Row0,Port0 V P R FFFFFFFF Normal", 1048},
                           {"Row0,Port0", "Row0,Port0 V P R 146GB Normal", 1051},
                           {"Row0,Port0", "Row0,Port0 V P R 000000001 Normal", 1051},
                           {"Row0,Port0", "Row0,Port0 V TWO WORDS A001 146GB", 1051},
                           {"Row0,Port0", "Row0,Port0 V P A001 Normal", 1051},
                           {"Row0,Port0", "Row0,Port0 V P A001 FFFF Normal", 0},
                           {"Row0,Port0", "Row7,Port0 V P R 4GB Normal", 1051},
                           {"Row0,Port0", "Row0,Port0 Nothing", 0},
                           {"Row5,Port5", "Row0,Port0 V P R 4GB Normal", 1048},
                       });
}

TEST(RaidLuImport, ChecksAKX330sFile) {
  ConfiguredArray array{kSmallKX330};
  // Limits are tried from both sides: capacity 4294967295 passes and 4294967296 does not, as with
  // staging 65535 and 65536. An LU in group 3, which the file does not list, is refused except in
  // an update. The 36GB drive can take the place of one of 18GB but not of 72GB.
  expectResults(
      array,
      {
          {"Array unit", "# see \"x\n[Update]\nArray unit configuration information list.", 261},
          {"Array unit", "[update]\nArray unit configuration information list.", 1047},
          {"Staging", "LU Capacity Status Staging C-CTL D-CTL RG RAID", 0},
          {"Staging", "LU Capacity Status", 1047},
          {"1      -", "6 5 0 10 2 1 0", 1049, 0},
          {"1      -", "20 -", 1049},
          {"1      -", "1 5 0 12 2 1 0", 1049},
          {"1      -", "1 5 0 10 2 123456", 1049},
          {"1      -", "1 5 0 10 2 1 12x", 1049},
          {"Regressed", "2 2048 Normal 512 0 0 3 5", 1050, 0},
          {"Regressed", "2 4294967295 Detached 65535 1 1 2 0+1", 0},
          {"Regressed", "2 4294967296 Normal 512 0 0 0 5", 1050},
          {"Regressed", "2 20x48 Normal 512 0 0 0 5", 1050},
          {"Regressed", "2 all Normal 512 0 0 0 5", 1050},
          {"Regressed", "2 2048 Normal 65536 0 0 0 5", 1050},
          {"Regressed", "2 2048 Normal 512 2 0 0 5", 1050},
          {"Regressed", "2 2048 Normal 512 0 0 0 5 1.0", 1050},
          {"Regressed", "64 2048 Normal 512 0 0 0 5", 1050},
          {"After", "63 2048 Normal 512 0 0 0 5", 0},
          {"36GB", "Unit0,HDU1 V P R 72GB Normal", 1048},
          {"36GB", "Unit0,HDU1 V P R 18GB", 0},
          {"36GB", "Unit0,HDU1 V P R -- Normal", 1051},
          {"36GB", "Unit0,HDU1 V P 36GB", 1051},
      });

  const std::string report = exported();
  // Without the drive list the file is incomplete, which is 261 and not the error of a bad line.
  EXPECT_EQ(Lists{}.import(report.substr(0, report.find("---- Drive"))), 261U);
  array->inject({.page = 0x3E08, .status = sim::check(5, 0x2000)});
  EXPECT_EQ(Lists{}.import(report), 0x01052000U);
  Lists lists;
  EXPECT_EQ(KX_RaidLuImport(kUnit, "none", lists.groups.data(), lists.lus.data()), 260U);
  EXPECT_EQ(KX_RaidLuImport("none", "import", lists.groups.data(), nullptr), 258U);
  EXPECT_EQ(array->changesSent(), 0U);

  // Injected last, after the check that nothing was sent, because this import does get as far as
  // changing the array.
  array->inject({.op = Op::ModeSelect, .status = sim::check(5, 0x2600)});
  EXPECT_EQ(lists.import(report), 0x01052600U);
}

TEST(RaidLuImport, ChecksAKX440sFile) {
  ConfiguredArray array{kKX440Fibre};
  array.drives().fillRows(11);
  // An LU in group 44 is refused only outside an update, as the file lists groups 0 and 2. The
  // closing line of the groups may not be missing, and the drive status may be left empty only
  // where the case above allows it.
  expectResults(array, {
                           {"0+1", "2 0+1 10 14 16 100 1234567890123", 0},
                           {"0+1", "0 1 1 1 2 1 0", 1049},
                           {"0+1", "2 3 1 1 4 1 0", 1049},
                           {"0+1", "2 5 11 1 4 1 0", 1049},
                           {"0+1", "2 -", 1049},
                           {"-- End", "", 1049},
                           {"Regressed", "1 2048 Normal 512 0 0 0 5", 1050},
                           {"Regressed", "2 2048 Invalidated(Normal) 512 0 0 0 5", 1050},
                           {"Regressed", "511 2048 Normal 512 0 0 44 5", 1050, 0},
                           {"146GB", "Unit0 , HDU1 Nothing Detach", 0},
                           {"146GB", "Unit0 ,HDU1 Nothing", 1051},
                           {"146GB", "Unit0 ,HDU1 V P R 288GB Normal", 1048},
                           {"146GB", "Unit10,HDU0 V P R 36GB Normal", 1048},
                           {"146GB", "Unit0 ,HDU14 V P R 36GB Normal", 1048},
                           {"146GB", "Unit11,HDU0 V P R 36GB Normal", 1051},
                       });
}

TEST(RaidLuImport, NeedsNoClosingLineBehindAFullListOfLus) {
  const std::tuple<sim::Profile, int> cases[] = {
      {kKX220Scsi, 64}, {kKX330Fibre, 64}, {kKX330With128Lus, 128}, {kKX440Fibre, 512}};
  for (const auto& [profile, count] : cases) {
    ConfiguredArray array{profile};
    // LUs 0 to 2 exist already, so this fills the list to the model's last number.
    for (int lun = 3; lun < count; ++lun) array.storage().addLu(lun, {.capacity = 2048});
    const std::string report = exported();
    // A full list has no line that says after which LU nothing is defined, so the import must know
    // from the model's count that the list has ended.
    EXPECT_THAT(report, Not(HasSubstr("After")));
    Lists lists;
    EXPECT_EQ(lists.import(report), 0U) << profile.revision;
    EXPECT_EQ(lists.lus[count - 1].luNumber, count - 1);
  }
}

}  // namespace
}  // namespace qelm::test
