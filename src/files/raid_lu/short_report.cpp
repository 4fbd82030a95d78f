/*
 * Writes the short report from the array's RAID groups and logical units. Both lists are read
 * before the file is opened, so a failure of the array leaves an existing file as it was. The
 * header, the groups and the units then follow in that order.
 */
#include "files/raid_lu/short_report.h"

#include <cinttypes>
#include <memory>

#include "core/files.h"
#include "files/raid_lu/format.h"
#include "files/raid_lu/storage_lists.h"
#include "files/report_header.h"

namespace qelm {
namespace {

using namespace raid_lu;

void writeHeader(FileCreate& file, const Unit& unit) {
  file.printFormat("%s\n\n", kTitle);
  file.printFormat("%s : %s\n", keyOf(HeaderLine::Name), std::string{unit.getName()}.c_str());
  file.printFormat("%s : %s\n", keyOf(HeaderLine::Date), reportDate("  ").c_str());
  file.printFormat("%s : %s\n\n", keyOf(HeaderLine::Revision), unit.getMicro().c_str());
}

// Width 0 marks an undefined group, which gets its number and a dash.
void writeGroups(FileCreate& file, const Unit& unit, const StorageLists& lists) {
  file.printFormat("%s\nGroup No.  Level  Port#  Width  Row#  Depth\n", kRaidSection);
  for (int i = 0; i < unit.getMaxRG(); ++i) {
    const RaidGroup& group = lists.groups[i];
    if (group.width == 0) {
      file.printFormat("%d            -\n", i);
    } else {
      file.printFormat("%d            %c      %d      %d       %d      %d\n", i,
                       levelCharacter(group.level), group.port, group.width, group.row,
                       group.depth);
    }
  }
  file.print("\n");
}

void writeLus(FileCreate& file, const Unit& unit, const StorageLists& lists) {
  const Words statuses = formatOf(unit.getKXType()).luStatuses;
  file.printFormat("%s\nLU No.  D-CTL  C-CTL  RG  Status         Capacity  Staging Size\n",
                   kLuSection);
  for (int i = 0; i < unit.getMaxLU(); ++i) {
    const LogicalUnit& lu = lists.lus[i];
    // The first undefined unit ends the list, and the closing line is made from its index. If no
    // unit is undefined, there is no such line.
    if (lu.status == QELM_LU_UNDEFINED) {
      file.printFormat("  %s\n", afterLine(i).c_str());
      break;
    }
    file.printFormat("%5d     %d      %d     %d  %-11s %11" PRIu32 "         %5d\n", lu.luNumber,
                     lu.defaultCTL, lu.currentCTL, lu.rgNumber,
                     wordFor(statuses, lu.status, "?????????"), lu.capacity, lu.staging);
  }
}

}  // namespace

char levelCharacter(int level) {
  constexpr Word kLetters[] = {{QELM_RAID_0_1, "A"}, {128, "B"}, {193, "C"}};
  // The cast also brings a negative level into range: -63 becomes 193, which is "C". Level 5 gives
  // '5', and a code without a letter gives '?'.
  const int code = static_cast<uint8_t>(level);
  return inRange(code, 0, 9) ? static_cast<char>('0' + code) : *wordFor(kLetters, code, "?");
}

Result writeShortReport(Unit& unit, const char* path) {
  const auto lists = std::make_unique<StorageLists>();
  if (Result rc = lists->readGroups(unit)) return rc;
  // Only the error matters here. The count is dropped, because writeLus finds the end by itself.
  if (Result rc = lists->readLus(unit).error()) return rc;

  FileCreate file;
  if (Result rc = file.fileOpen(path, "w")) return rc;
  writeHeader(file, unit);
  writeGroups(file, unit, *lists);
  writeLus(file, unit, *lists);
  // The result of closing is passed on, so a failure at that point still reaches the caller.
  return file.fileClose();
}

}  // namespace qelm
