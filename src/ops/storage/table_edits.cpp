#include "ops/storage/table_edits.h"

#include <algorithm>
#include <optional>

#include "convert/storage/lu_page_choice.h"
#include "ops/storage/lu_operation.h"
#include "pages/storage/lu_table.h"
#include "pages/storage/pairs.h"

namespace qelm {
namespace {

void setPairEntry(ModeParam3E21 table, int lun, int status, bool isCopy, int partner) {
  table.setPairInformation(lun, status);
  table.setPairAttribute(lun, isCopy);
  table.setPairLU(lun, partner);
}

// A number that was cut to its byte would name another logical unit, or another group. The members
// of an undefined record mean nothing.
bool fitsTableEntry(const LogicalUnit& lu) {
  return lu.status == QELM_LU_UNDEFINED || fitInBytes(lu.luNumber, lu.rgNumber);
}

void setTableEntry(ModeParam3E16 table, int entry, const LogicalUnit& lu) {
  table.setLuNumber(entry, lu.luNumber);
  table.setControllers(entry, int64_t{lu.currentCTL} * 16 + lu.defaultCTL);
  table.setLuConditionByte(entry, lu.status);
  table.setRgNumber(entry, lu.rgNumber);
  table.setRaidLevel(entry, lu.raid_level);
  table.setLuValidStatus(entry, lu.lu_valid);
  table.setRaidGroupLastLu(entry, lu.rg_last_lu);
  table.setLuCapacity(entry, lu.capacity);
  table.setStagingSize(entry, lu.staging);
}

Result writeConditionPage(Unit& unit, int lun, int condition) {
  constexpr int kBodyLength = 240;
  const ModePage page =
      createModeParam37(createBytes(ModeParam::kHeaderLength + kBodyLength), unit.getMicro());
  page->setId(kLuConditionPage);
  page->setLength(kBodyLength - 2);
  ModeParam37{*page}.setDataCondition(condition);
  return unit.getSVPUtil().modeSelect(*page, lun);
}

std::optional<int> findHighestDefined(ModeParam3E16 table, int limit) {
  for (int lun = limit - 1; lun >= 0; --lun) {
    if (table.getLuConditionByte(lun) != QELM_LU_UNDEFINED) return lun;
  }
  return std::nullopt;
}

Result undefineLast(ModeParam3E16 table, int limit) {
  std::optional<int> last = table.getLastDefinedLuNumber();
  if (*last >= limit || table.getLuConditionByte(*last) == QELM_LU_UNDEFINED) {
    last = findHighestDefined(table, limit);
  }
  if (!last) return kNoSuchLu;

  table.setLuConditionByte(*last, QELM_LU_UNDEFINED);
  if (const auto highest = findHighestDefined(table, limit)) table.setLastDefinedLuNumber(*highest);
  table.setDefinedLuCount(table.getDefinedLuCount() - 1);
  return kSuccess;
}

Result editConditions(ModeParam3E16 table, int limit, int lun, int mode) {
  switch (mode) {
    case kMarkNormal: table.setLuConditionByte(lun, QELM_LU_NORMAL); return kSuccess;
    case kUndefineLast: return undefineLast(table, limit);
    case kUndefineAll:
      for (int i = 0; i < limit; ++i) table.setLuConditionByte(i, QELM_LU_UNDEFINED);
      table.setLastDefinedLuNumber(0);
      table.setDefinedLuCount(0);
      return kSuccess;
    default:
      table.setLuConditionByte(lun, QELM_LU_UNFORMATTED);
      table.setRaidGroupLastLu(lun, 1);
      table.setLastDefinedLuNumber(lun);
      table.setDefinedLuCount(lun + 1);
      return kSuccess;
  }
}

}  // namespace

Result setCouplingLU(Unit& unit, const CouplingLU& pair) {
  const auto page = unit.getSVPUtil().modeSense(kSnmpAndCouplingPage);
  if (!page) return page.error();
  const ModeParam3E21 table{**page};
  const int copyStatus = pair.primary_stat != 0 ? pair.second_stat : 0;
  setPairEntry(table, pair.primary_lu, pair.primary_stat, false, pair.second_lu);
  setPairEntry(table, pair.second_lu, copyStatus, true, pair.primary_lu);
  return unit.getSVPUtil().modeSelect(**page);
}

Result setLogicalUnit64(Unit& unit, std::span<const LogicalUnit, kLuTableEntries> lus) {
  if (!std::ranges::all_of(lus, fitsTableEntry)) return kInvalidArgument;

  constexpr int kPageLength = 8205;  // the bytes that follow the page code and this length
  const ModePage page = createModeParam3E16(
      createBytes(ModeParam2::kHeaderLength + 3 + kPageLength), unit.getMicro());
  page->setId(kLuTablePage);
  page->setLength(kPageLength);

  const ModeParam3E16 table{*page};
  table.setDefinedLuCount(std::ssize(lus));
  for (int entry = 0; entry < std::ssize(lus); ++entry) setTableEntry(table, entry, lus[entry]);
  return unit.getSVPUtil().modeSelect(*page);
}

Result setPG37(Unit& unit, int lun, int mode) {
  const bool editsTable = unit.getKXType() == kKX330;
  const bool namesLu = !editsTable || (mode != kUndefineLast && mode != kUndefineAll);
  if (namesLu && !isLuNumber(unit, lun)) return kInvalidArgument;
  if (!editsTable) return writeConditionPage(unit, lun, mode);

  const auto page = unit.getSVPUtil().modeSense(kLuTablePages.of(unit.getMicro()));
  if (!page) return page.error();
  if (Result rc = editConditions({**page}, unit.getMaxLU(), lun, mode)) return rc;
  return unit.getSVPUtil().modeSelect(**page);
}

}  // namespace qelm
