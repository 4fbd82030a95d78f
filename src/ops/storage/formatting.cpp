/*
 * Starts the format of a logical unit and reports its progress. The status comes from TEST UNIT
 * READY: a "formatting" sense carries the progress, while success means that no format is running,
 * and the LU's condition then decides the answer. A failure that says nothing about the LU moves
 * the question from controller 0 to controller 1. formatLU() uses whichever controller is current,
 * so a caller that wants the owner must call useOwningController() first.
 */
#include "ops/storage/formatting.h"

#include "convert/storage/formatting.h"
#include "convert/storage/lu_page_choice.h"
#include "ops/storage/lu_operation.h"

namespace qelm {
namespace {

bool isAddressable(const Unit& unit, int lun) {
  return fitsField(lun, luNumberBits(unit.getKXType()));
}

// No format is running, so the LU's condition tells how the last one ended.
Result getLUFormatEndCondition(Unit& unit, int lun, int& percent) {
  if (unit.getKXType() == kKX330) {  // which table it has depends on its revision
    if (Result rc = unit.initializeController(QELM_ANY_CONTROLLER)) return rc;
  }
  const auto condition =
      LogicalUnitOperation::createLogicalUnitOperation(unit)->getLUCondition(lun);
  if (!condition) return condition.error();
  // Page 0x37, which a KX220 is asked for, reports an undefined LU as a status, so it is turned
  // into an error here. The KX330's table lookup has already returned kNoSuchLu itself.
  if (*condition == QELM_LU_UNDEFINED) return kNoSuchLu;
  if (!isFormatted(*condition)) return kLuNotFormatted;
  percent = 100;
  return kSuccess;
}

int getLUFormatPercentage(const SVPOperation& command) {
  const auto& sense = command.getReqSense();
  return toFormatPercent(sense ? sense->getSenseKeySpecific() : 0);
}

// `percent` is written only together with kSuccess.
Result askCurrentController(Unit& unit, int lun, int& percent) {
  SVPTestUnitReady command{lun};
  const Result rc = unit.getSVPUtil().startConnection(command);
  if (rc == kSuccess) return getLUFormatEndCondition(unit, lun, percent);
  if (rc != kSenseFormatting) return rc;
  percent = getLUFormatPercentage(command);
  return kSuccess;
}

// Whether the failure says nothing about the LU, so that the other controller may do better.
bool isWorthRetrying(Result rc) {
  return rc != kSuccess && !isArrayCode(rc) && rc != kNoSuchLu && rc != kLuNotFormatted;
}

}  // namespace

Result formatLU(Unit& unit, int lun, SVPFormatUnit::Option option) {
  if (!isAddressable(unit, lun)) return kInvalidArgument;
  SVPFormatUnit command{lun, option};
  return unit.getSVPUtil().startConnection(command);
}

Result useOwningController(Unit& unit, int lun) {
  LogicalUnit lu{};
  const auto operation = LogicalUnitOperation::createLogicalUnitOperation(unit);
  if (Result rc = operation->getLogicalUnit(lun, lu)) return rc;

  const int owner = lu.currentCTL;
  // The two errors differ: kNoHost means that no host name is set for the owner, kCannotConnect
  // that there is one but the controller is not valid.
  if (!isController(owner) || unit.getHostName(owner).empty()) return kNoHost;
  return unit.isValidController(owner) ? unit.setCurrentController(owner) : kCannotConnect;
}

Result logicalUnitFormatStatus(Unit& unit, int lun, int& percent) {
  if (!isAddressable(unit, lun)) return kInvalidArgument;
  const Result rc = askCurrentController(unit, lun, percent);
  const bool retry =
      isWorthRetrying(rc) && unit.getCurrentController() == 0 && unit.useController(1) == kSuccess;
  return retry ? askCurrentController(unit, lun, percent) : rc;
}

}  // namespace qelm
