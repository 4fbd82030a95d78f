/*
 * Reads a configuration report into the caller's lists of RAID groups and logical units and checks
 * its drive section against the array. The file is read once from top to bottom through one shared
 * reader, so the steps in import must keep the order of the sections. The header decides whether
 * the file means a rebuild or an update, which sets how strict the later steps are. The RAID
 * section notes the groups it defines, and the LU section looks them up. The first failing step
 * ends the import with its error, and the lists may then be partly filled.
 */
#include "files/raid_lu/import.h"

#include <bitset>
#include <memory>

#include "files/line_reader.h"
#include "files/raid_lu/drive_check.h"
#include "files/raid_lu/fields.h"
#include "files/raid_lu/format.h"

namespace qelm {
namespace {

using namespace raid_lu;

// The decimal fields of the RAID and LU lines.
struct Columns {
  Column group, row, port, width, depth, lu;
};

// On a KX440 the limits follow the unit: with 50 groups, numbers 0 to 49 are accepted. The group
// limits of the other models are fixed, 19 and 5, whatever the unit itself can hold, so readGroup
// compares the number with the unit once more.
Columns columnsOf(Model model, const Extent& extent) {
  constexpr size_t kAnyWidth = SIZE_MAX;
  const int lastRow = extent.rows - 1;
  const int lastPort = extent.ports - 1;
  const int lastLu = extent.lus - 1;
  // clang-format off
  switch (model) {  //   group                      row              port              width       depth        lu
    case kKX440: return {{0, extent.groups - 1, 2}, {0, lastRow, 2}, {0, lastPort, 2}, {1, 16, 2}, {1, 999, 3}, {0, lastLu, kAnyWidth}};
    case kKX330: return {{0, 19, 2},                {0, 9, 1},       {0, lastPort, 2}, {1, 16, 2}, {1, 99, 2},  {0, lastLu, kAnyWidth}};
    default:     return {{0, 5, 1},                 {0, 5, 1},       {0, 4, 1},        {1, 5, 1},  {1, 6, 1},   {0, 63, 2}};
  }
  // clang-format on
}

// A heading as the line reader delivers it.
std::string joined(std::string_view heading) {
  // Blanks between words shrink to one, because headings padded for print would otherwise not
  // match: "A   B" becomes "A B".
  std::string text;
  for (const std::string_view word : wordsOf(heading)) {
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

// One object reads one file, since the sets of numbers already used are not reset.
class RaidLuFileImport {
 public:
  RaidLuFileImport(const Unit& unit, const Extent& extent, RaidGroupList groups, LuList lus)
      : model_(unit.getKXType()),
        format_(formatOf(model_)),
        extent_(extent),
        columns_(columnsOf(model_, extent)),
        driveCheck_(unit, extent),
        groups_(groups),
        lus_(lus) {}

  Outcome<ImportPurpose> import(const char* path) {
    // A Result tests as true when it holds an error. The array's drives are read before the file
    // is opened, ready for the comparison in the last step.
    if (Result rc = driveCheck_.readArray()) return rc;
    if (Result rc = reader_.open(path)) return rc;
    if (Result rc = importHeadInfo()) return rc;
    if (Result rc = importRaid()) return rc;
    if (Result rc = importLogicalUnit()) return rc;
    if (Result rc = checkDrive()) return rc;
    return rebuilds_ ? ImportPurpose::Rebuild : ImportPurpose::Update;
  }

 private:
  Result importHeadInfo() {
    // Must come before the header, as the mark is the first line of the file. takeIf leaves any
    // other line in place, and its absence means a rebuild.
    rebuilds_ = !reader_.takeIf("[Update]");
    const Outcome<Revision> revision = reader_.takeHeader(kTitle, model_);
    if (!revision) return revision.error();
    // Taken from the revision in the file, not from the unit, because it tells how long the file's
    // list can be.
    fileMaxLU_ = model_ == kKX330 && revision->is128LUMode() ? 128 : 64;
    return kSuccess;
  }

  Result expectHeadings(std::initializer_list<const char*> headings) {
    for (const char* heading : headings) {
      if (Result rc = reader_.expect(joined(heading))) return rc;
    }
    return kSuccess;
  }

  // Hands each line of a section and its number to `readLine`. On a KX440 the section has at most
  // that many lines and then its end line, else `overlong`; on the other models just that many.
  Result readSection(int lines, Result overlong, auto readLine) {
    for (int i = 0; i < lines || model_ == kKX440; ++i) {
      const Outcome<Line> line = reader_.take();
      if (!line) return line.error();
      if (model_ == kKX440 && line->name.starts_with(kEndLine)) break;
      // Tested after the end line, so a full section can still be closed: with 3 lines allowed,
      // the fourth line taken must be the end line.
      if (i == lines) return overlong;
      if (Result rc = readLine(i, line->name)) return rc;
    }
    return kSuccess;
  }

  // Notes a number. A second use is let through only where nothing is deleted on the file's word,
  // and never on a KX440.
  bool claim(auto& used, int number) const {
    // The number must have been checked against its range before, as the index into the bitset is
    // not checked.
    const bool fresh = !used[number];
    used[number] = true;
    return fresh || (!rebuilds_ && model_ != kKX440);
  }

  Result importRaid() {
    const auto [first, second] = format_.raidColumns;
    if (Result rc = expectHeadings({kRaidSection, first, second})) return rc;
    // A KX440's section may end early, so entries that get no line must be empty beforehand. On
    // the other models each entry has its line.
    if (model_ == kKX440) std::ranges::fill(groups_.first(extent_.groups), RaidGroup{});
    return readSection(extent_.groups, kImportRaidLine,
                       [&](int i, std::string_view line) { return readGroup(line, groups_[i]); });
  }

  Result readGroup(std::string_view line, RaidGroup& entry) {
    Fields fields{line};
    // Works on a copy, so a bad line leaves the entry untouched, and members that the line does
    // not give keep their values.
    RaidGroup group = entry;
    group.rgnum = fields.number(columns_.group);
    const std::string_view level = fields.word();
    // A dash marks an empty group. Its number has still been read and must be in range, but is
    // then dropped with the rest.
    if (level == kNoGroup && model_ != kKX440) {
      group = {};
    } else {
      group.level = static_cast<int>(fields.require(codeFor(format_.levels, level)));
      group.row = fields.number(columns_.row);
      group.port = fields.number(columns_.port);
      group.width = fields.number(columns_.width);
      group.depth = fields.number(columns_.depth);
      if (model_ != kKX220) fields.require(std::ranges::all_of(fields.word(), isDigit));  // remains
    }
    // Errors gather in the fields, so one test covers the whole line. Words after the last column
    // fail it too.
    if (!fields.good() || !fields.remainingWords().empty()) return kImportRaidLine;

    if (group.width != 0) {
      // On a KX330 with 10 groups, number 15 passes the column limit of 19 but cannot be built.
      // That stops a rebuild and not an update.
      const bool buildable = group.rgnum < extent_.groups;
      if (!claim(definedGroups_, group.rgnum) || (rebuilds_ && !buildable)) return kImportRaidLine;
    }
    entry = group;
    return kSuccess;
  }

  Result importLogicalUnit() {
    if (Result rc = expectHeadings({kLuSection})) return rc;
    // A KX330 file may carry either heading. The short one is consumed if it is there, otherwise
    // the full one must follow.
    const bool shortHeading =
        model_ == kKX330 && reader_.takeIf("LU Capacity Status Staging C-CTL D-CTL RG RAID");
    if (!shortHeading) {
      if (Result rc = expectHeadings({format_.luColumns})) return rc;
    }

    // The list usually ends before the entries do, and those without a line must read as
    // undefined.
    std::ranges::fill(lus_.first(model_ == kKX440 ? extent_.lus : QELM_MAX_LUS),
                      LogicalUnit{.status = QELM_LU_UNDEFINED});
    if (model_ != kKX440) return readLusUpToAfterLine();
    return readSection(extent_.lus, kImportLuLine,
                       [&](int i, std::string_view line) { return readLu(line, lus_[i]); });
  }

  // A list that reaches the last possible LU has no such line.
  Result readLusUpToAfterLine() {
    const bool onKX330 = model_ == kKX330;
    for (int i = 0; i < fileMaxLU_; ++i) {
      const Outcome<Line> line = reader_.take();
      if (!line) return line.error();
      // A KX330's closing line may name any number, but a KX220's must name exactly the next unit,
      // i.
      if (onKX330 ? line->name.starts_with("After") : line->name == afterLine(i)) break;
      if (Result rc = readLu(line->name, lus_[i])) return rc;
      // Numbers may have gaps on a KX330, so the last possible one can come early: with a limit of
      // 64, a tenth line for LU 63 ends the list.
      if (onKX330 && lus_[i].luNumber == fileMaxLU_ - 1) break;
    }
    return kSuccess;
  }

  Result readLu(std::string_view line, LogicalUnit& entry) {
    constexpr Column kStaging{0, 65535, 5};
    constexpr Column kController{0, 1, 1};
    Fields fields{line};
    LogicalUnit lu{};
    lu.luNumber = fields.number(columns_.lu);
    const std::string_view capacity = fields.word();
    // "All" is stored as capacity 0.
    lu.capacity = capacity == "All" ? 0 : fields.require(parseNumber<uint32_t>(capacity));
    // Every other status that the table knows becomes unformatted, while an unknown word fails the
    // line.
    const bool normal =
        fields.require(codeFor(format_.luStatuses, fields.word())) == QELM_LU_NORMAL;
    lu.status = normal ? QELM_LU_NORMAL : QELM_LU_UNFORMATTED;
    lu.staging = fields.number(kStaging);
    lu.currentCTL = fields.number(kController);
    lu.defaultCTL = fields.number(kController);
    lu.rgNumber = fields.number(columns_.group);
    lu.raid_level = static_cast<int>(fields.require(codeFor(format_.levels, fields.word())));
    const size_t sizeWords = fields.remainingWords().size();  // such as "1.5 GB"
    if (!fields.good() || (sizeWords != 0 && sizeWords != 2)) return kImportLuLine;

    // The test of the fields above has to come first, since it keeps the group number within the
    // bitset. A rebuild needs the group to be defined in the RAID section, an update does not.
    const bool buildable = definedGroups_[lu.rgNumber];
    if (!claim(definedLus_, lu.luNumber) || (rebuilds_ && !buildable)) return kImportLuLine;
    entry = lu;
    return kSuccess;
  }

  // The line's position is passed on with its text. Outside a KX440 there must be a line for every
  // combination of row and port.
  Result checkDrive() {
    if (Result rc = expectHeadings({kDriveSection, format_.driveColumns})) return rc;
    return readSection(
        extent_.rows * extent_.ports, kImportDriveLine,
        [&](int i, std::string_view line) { return driveCheck_.checkLine(i, line); });
  }

  // The order of these members matters, as they are initialised in it: format_ needs model_, and
  // columns_ needs both model_ and extent_.
  Model model_;
  const Format& format_;
  Extent extent_;
  Columns columns_;
  DriveCheck driveCheck_;
  RaidGroupList groups_;
  LuList lus_;

  LineReader reader_{LineReader::Syntax::Tables};
  bool rebuilds_ = false;  // then the file must describe something that can be built
  int fileMaxLU_ = 0;      // the limit of the KX220 or KX330 that wrote the file
  std::bitset<QELM_MAX_RAID_GROUPS> definedGroups_;
  std::bitset<QELM_MAX_LUS> definedLus_;
};

}  // namespace

Outcome<ImportPurpose> getRaidLuData(const Unit& unit, const char* path, RaidGroupList groups,
                                     LuList lus) {
  // Stays zero except on a KX440, the only model for which extentOf looks at it.
  UnitInformation information{};
  if (unit.getKXType() == kKX440) {
    const std::string name{unit.getName()};
    if (Result rc{KX_GetUnitInformation(name.c_str(), &information)}) return rc;
  }
  const Extent extent = extentOf(unit, information);
  return std::make_unique<RaidLuFileImport>(unit, extent, groups, lus)->import(path);
}

}  // namespace qelm
