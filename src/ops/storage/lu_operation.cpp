/*
 * Reads, adds, changes and removes logical units through mode pages. The base class asks for the
 * condition and definition pages of one LU at a time, while TableOperation reads the table of all
 * LUs and looks the wanted one up. The edits are shared: each finds the LU through the virtual
 * getModeParam31(), alters the page just read, and sends it back. Microcode that allows free LU
 * numbers changes the rules, because the count of LUs then no longer tells the last number or the
 * next one.
 */
#include "ops/storage/lu_operation.h"

#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "convert/storage/lu_definition.h"
#include "convert/storage/lu_page_choice.h"

namespace qelm {
namespace {

// The KX330 and the KX440, which list their logical units in one table.
class TableOperation final : public LogicalUnitOperation {
 public:
  using LogicalUnitOperation::LogicalUnitOperation;

  Outcome<int> getLogicalUnits(LuList lus) override {
    const bool onKX330 = unit_.getKXType() == kKX330;
    // Only a KX330 needs its revision checked before the table is asked for, and only its result
    // is counted; a KX440 gives the model's limit even if few LUs are defined.
    if (onKX330) {
      if (Result rc = unit_.checkMicroVersion(unit_.getCurrentController())) return rc;
    }
    if (Result rc = unit_.modeSense(*LuTableConverter::create(lus))) return rc;
    return onKX330 ? countLeadingLus(lus) : unit_.getMaxLU();
  }

  // Reads the whole table for one entry. The check uses the table's size, which keeps the index
  // inside the vector. On failure `lu` stays as it was, whereas the base class writes a record for
  // an undefined LU.
  Result getLogicalUnit(int lun, LogicalUnit& lu) override {
    if (!inRange(lun, 0, QELM_MAX_LUS - 1)) return kInvalidArgument;
    Table table;
    if (const auto count = getLogicalUnits(table.list()); !count) return count.error();
    if (table.lus[lun].status == QELM_LU_UNDEFINED) return kNoSuchLu;
    lu = table.lus[lun];
    return kSuccess;
  }

  // The temporary table lives until the call has returned, so the list handed over stays valid;
  // only the count is kept.
  Outcome<int> getLUCount() override { return getLogicalUnits(Table{}.list()); }

  // With gaps, the count says nothing about the last number: LUs 0, 1 and 5 count as 2, yet the
  // last is 5. The library function is therefore asked by the unit's name.
  Outcome<int> getLastLuNumber() override {
    if (!allowsGaps()) return LogicalUnitOperation::getLastLuNumber();
    int lun = -1;
    const std::string name{unit_.getName()};
    if (Result rc{KX_GetLastLogicalUnit(name.c_str(), &lun)}) return rc;
    // Still the initial value, so the call succeeded without finding an LU.
    if (lun == -1) return kNoSuchLu;
    return lun;
  }

  // On a KX330 an undefined LU comes back as the error kNoSuchLu, not as a status.
  Outcome<int> getLUCondition(int lun) override {
    if (unit_.getKXType() == kKX440) return LogicalUnitOperation::getLUCondition(lun);
    LogicalUnit lu{};
    if (Result rc = getLogicalUnit(lun, lu)) return rc;
    return lu.status;
  }

  // Where gaps are allowed only the range is checked here, not whether the number is taken.
  Result luNumberCheck(int lun) override {
    if (!allowsGaps()) return LogicalUnitOperation::luNumberCheck(lun);
    return isLuNumber(unit_, lun) ? kSuccess : kInvalidArgument;
  }

 private:
  struct Table {
    std::vector<LogicalUnit> lus = std::vector<LogicalUnit>(QELM_MAX_LUS);

    LuList list() { return LuList{lus}; }
  };

  bool allowsGaps() const { return unit_.getMicro().isAtLeast(kFreeLuNumbersSince); }

  Outcome<ModePage> getModeParam31(int lun, LogicalUnit& lu) override {
    if (!isLuNumber(unit_, lun)) return kInvalidArgument;
    Table table;
    const auto count = getLogicalUnits(table.list());
    if (!count) return count.error();
    lu = table.lus[lun];
    // Without free numbers, the LUs must be consecutive: with a count of 3, LU 5 is refused even
    // if the table shows it as defined.
    if (lu.status == QELM_LU_UNDEFINED || (!allowsGaps() && lun >= *count)) return kNoSuchLu;
    return readDefinition(lun);
  }
};

}  // namespace

std::unique_ptr<LogicalUnitOperation> LogicalUnitOperation::createLogicalUnitOperation(Unit& unit) {
  // Relies on the order of the model constants: KX330 and those above it use the table.
  if (unit.getKXType() >= kKX330) return std::make_unique<TableOperation>(unit);
  return std::make_unique<LogicalUnitOperation>(unit);
}

// Stops at the first undefined LU, whose number is also the count: if LU 3 is the first one
// missing, 3 is returned. `lus` needs room for the model's maximum.
Outcome<int> LogicalUnitOperation::getLogicalUnits(LuList lus) {
  for (int lun = 0; lun < unit_.getMaxLU(); ++lun) {
    const Result rc = getLogicalUnit(lun, lus[lun]);
    if (rc == kNoSuchLu) return lun;
    if (rc != kSuccess) return rc;
  }
  return unit_.getMaxLU();
}

// The page is dropped; error() gives kSuccess when there is one.
Result LogicalUnitOperation::getLogicalUnit(int lun, LogicalUnit& lu) {
  return getModeParam31(lun, lu).error();
}

// Asks for conditions alone, which spares the definition page of each LU. It depends on
// getLUCondition() giving an undefined LU as a status, not as an error.
Outcome<int> LogicalUnitOperation::getLUCount() {
  for (int lun = 0; lun < unit_.getMaxLU(); ++lun) {
    const auto condition = getLUCondition(lun);
    if (!condition) return condition.error();
    if (*condition == QELM_LU_UNDEFINED) return lun;
  }
  return unit_.getMaxLU();
}

// Valid only while the numbers have no gaps: a count of 4 means that LU 3 is the last.
Outcome<int> LogicalUnitOperation::getLastLuNumber() {
  const auto count = getLUCount();
  if (!count) return count.error();
  if (*count == 0) return kNoSuchLu;
  return *count - 1;
}

Outcome<int> LogicalUnitOperation::getLUCondition(int lun) {
  if (!inRange(lun, 0, QELM_MAX_LUS - 1)) return kInvalidArgument;
  const auto page = unit_.getSVPUtil().modeSense(kLuConditionPage.ofLun(lun));
  if (!page) return page.error();
  return ModeParam37{**page}.getDataCondition();
}

Result LogicalUnitOperation::luNumberCheck(int lun) {
  const auto count = getLUCount();
  if (!count) return count.error();
  // The new LU must directly follow the existing ones: with LUs 0 to 2 only number 3 passes. On a
  // full unit the count equals the maximum, which isLuNumber() rejects.
  return lun == *count && isLuNumber(unit_, lun) ? kSuccess : kInvalidArgument;
}

Result LogicalUnitOperation::addLogicalUnit(LogicalUnit& lu) {
  if (Result rc = luNumberCheck(lu.luNumber)) return rc;
  // Read directly, because getModeParam31() would answer kNoSuchLu for an LU that is yet to be
  // defined.
  const auto page = readDefinition(lu.luNumber);
  if (!page) return page.error();
  LogicalUnitConverter::setModeParam31({**page}, lu);
  return unit_.getSVPUtil().modeSelect(**page, lu.luNumber);
}

Result LogicalUnitOperation::luExtension(int lun, uint32_t size) {
  return changeDefinition(lun, [&](ModeParam31 page, const LogicalUnit&) {
    LogicalUnitConverter::setLUExtensionParam(page, size);
  });
}

Result LogicalUnitOperation::luStaging(int lun, int staging) {
  return changeDefinition(lun, [&](ModeParam31 page, const LogicalUnit&) {
    LogicalUnitConverter::setLUStagingParam(page, staging);
  });
}

Result LogicalUnitOperation::luControllerChange(int lun) {
  return changeDefinition(lun, [](ModeParam31 page, const LogicalUnit& lu) {
    // The LU goes to the other controller, judged by its default one and not by the one that
    // currently serves it.
    LogicalUnitConverter::setLUCTLChangeParam(page, lu.defaultCTL == 0 ? 1 : 0);
  });
}

// The number is looked up afresh at each call, so repeated calls remove the LUs from the end.
Result LogicalUnitOperation::removeLU() {
  const auto last = getLastLuNumber();
  if (!last) return last.error();
  return changeDefinition(*last, [](ModeParam31 page, const LogicalUnit&) {
    LogicalUnitConverter::setLURemoveParam(page);
  });
}

// Works on the RAID group page in a single command, so changeDefinition(), which needs a defined
// LU, is not used.
Result LogicalUnitOperation::removeLUAll() {
  const auto page = unit_.getSVPUtil().modeSense(kRaidGroupPage);
  if (!page) return page.error();
  LogicalUnitConverter::setLUAllDeleteParam({**page});
  return unit_.getSVPUtil().modeSelect(**page);
}

Outcome<ModePage> LogicalUnitOperation::getModeParam31(int lun, LogicalUnit& lu) {
  if (!isLuNumber(unit_, lun)) return kInvalidArgument;
  const auto conditionPage = unit_.getSVPUtil().modeSense(kLuConditionPage.ofLun(lun));
  if (!conditionPage) return conditionPage.error();
  const ModeParam37 condition{**conditionPage};
  if (condition.getDataCondition() == QELM_LU_UNDEFINED) {
    // The record is written even though the result is an error, so a list filled by
    // getLogicalUnits() shows its first gap as undefined.
    lu = {.luNumber = lun, .status = QELM_LU_UNDEFINED};
    return kNoSuchLu;
  }

  auto page = readDefinition(lun);
  if (page) {
    LogicalUnitConverter::createLogicalUnit(**page, condition, lu);
    // Set after the conversion, so that the record carries the number asked for.
    lu.luNumber = lun;
  }
  return page;
}

Outcome<ModePage> LogicalUnitOperation::readDefinition(int lun) {
  return unit_.getSVPUtil().modeSense(kLuDefinitionPage.ofLun(lun));
}

// Read, edit, send: `edit` receives a view of the page, so its changes reach modeSelect() without
// being copied back. If the LU cannot be found, `edit` is not called and nothing is sent. The
// lookup is virtual, so the table models take their own way to the same page.
Result LogicalUnitOperation::changeDefinition(
    int lun, const std::function<void(ModeParam31, const LogicalUnit&)>& edit) {
  LogicalUnit lu{};
  const auto page = getModeParam31(lun, lu);
  if (!page) return page.error();
  edit({**page}, lu);
  return unit_.getSVPUtil().modeSelect(**page, lun);
}

void printLogicalUnit(const LogicalUnit* lus) {
  if (!lus) return;
  std::printf("LU  : rg  stg   capa ctl curCTL block stat valid\n");
  // The loop has a fixed length, so a shorter list would be read past its end.
  for (int i = 0; i < QELM_MAX_LUS; ++i) {
    const LogicalUnit& lu = lus[i];
    std::printf("%02d: LU%02d:  %d %4d %6" PRIu32 "  %2d %6d %4d  %3d %d\n", i, lu.luNumber,
                lu.rgNumber, lu.staging, lu.capacity, lu.defaultCTL, lu.currentCTL, lu.hostblock,
                lu.status, lu.lu_valid);
  }
}

}  // namespace qelm
