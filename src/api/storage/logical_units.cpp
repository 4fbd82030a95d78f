#include <qelm/logical_units.h>

#include "api/records.h"
#include "convert/storage/lu_page_choice.h"
#include "convert/storage/reallocation.h"
#include "ops/storage/lu_operation.h"

using namespace qelm;

namespace {

constexpr int kStagingBits = 16;

auto operationOf(Unit& unit) { return LogicalUnitOperation::createLogicalUnitOperation(unit); }

Result luParamCheck1(const LogicalUnit& lu) {
  const bool fits = fitsField(lu.rgNumber, 8) && fitsField(lu.staging, kStagingBits);
  return fits ? kSuccess : kInvalidArgument;
}

Result luParamCheck2(const LogicalUnit& lu, Model model) {
  return fitsField(lu.luNumber, luNumberBits(model)) ? kSuccess : kInvalidArgument;
}

Result changeValidity(const char* name, int lun, ConverterPtr (*createRequest)(int)) {
  if (!inRange(lun, 0, QELM_MAX_LUS - 1)) return kInvalidArgument;
  return writeWith(name, kKX440From0602, *createRequest(lun));
}

}  // namespace

KXResult KX_GetLogicalUnit(const char* name, LogicalUnit* lus) {
  return apiCall(__func__, {name, lus}, [&] {
    if (!lus) return kInvalidArgument;
    const LuList list{lus, QELM_MAX_LUS};
    for (LogicalUnit& lu : list) lu.status = QELM_LU_UNDEFINED;
    return withInitializedUnit(
        name, [&](Unit& unit) { return operationOf(unit)->getLogicalUnits(list).error(); });
  });
}

KXResult KX_GetLogicalUnit1(const char* name, int lun, LogicalUnit* lu) {
  return apiCall(__func__, {name, lun, lu}, [&] {
    if (!lu) return kInvalidArgument;
    return withInitializedUnit(name, [&](Unit& unit) {
      return isLuNumber(unit, lun) ? operationOf(unit)->getLogicalUnit(lun, *lu) : kInvalidArgument;
    });
  });
}

KXResult KX_GetLastLogicalUnit(const char* name, int* lun) {
  return getRecord<LastLunInfoConverter>(__func__, name, lun);
}

KXResult KX_LogicalUnitAdd(const char* name, LogicalUnit* lu) {
  return apiCall(__func__, {name, lu}, [&] {
    if (!lu) return kInvalidArgument;
    if (Result rc = luParamCheck1(*lu)) return rc;
    return withUnit(name, [&](Unit& unit) {
      if (Result rc = luParamCheck2(*lu, unit.getKXType())) return rc;
      if (Result rc = unit.initializeController(QELM_ANY_CONTROLLER)) return rc;
      return operationOf(unit)->addLogicalUnit(*lu);
    });
  });
}

KXResult KX_LogicalUnitExpand(const char* name, int lun, uint32_t size) {
  return apiCall(__func__, {name, lun, size}, [&] {
    return withInitializedUnit(
        name, [&](Unit& unit) { return operationOf(unit)->luExtension(lun, size); });
  });
}

KXResult KX_LogicalUnitChangeCtl(const char* name, int lun) {
  return apiCall(__func__, {name, lun}, [&] {
    return withInitializedUnit(
        name, [&](Unit& unit) { return operationOf(unit)->luControllerChange(lun); });
  });
}

KXResult KX_LogicalUnitChangeStaging(const char* name, int lun, int staging) {
  return apiCall(__func__, {name, lun, staging}, [&] {
    if (!fitsField(staging, kStagingBits)) return kInvalidArgument;
    return withInitializedUnit(
        name, [&](Unit& unit) { return operationOf(unit)->luStaging(lun, staging); });
  });
}

KXResult KX_LogicalUnitDelete(const char* name) {
  return apiCall(__func__, {name}, [&] {
    return withInitializedUnit(name, [](Unit& unit) { return operationOf(unit)->removeLU(); });
  });
}

KXResult KX_LogicalUnitDeleteAll(const char* name) {
  return apiCall(__func__, {name}, [&] {
    return withInitializedUnit(name, kBeforeKX440,
                               [](Unit& unit) { return operationOf(unit)->removeLUAll(); });
  });
}

KXResult KX_LogicalUnitInvalid(const char* name, int lun) {
  return apiCall(__func__, {name, lun}, [&] {
    return changeValidity(name, lun, LogicalUnitReallocConverter::createInvalid);
  });
}

KXResult KX_LogicalUnitRestore(const char* name, int lun) {
  return apiCall(__func__, {name, lun}, [&] {
    return changeValidity(name, lun, LogicalUnitReallocConverter::createRestore);
  });
}

KXResult KX_LogicalUnitRealloc(const char* name, const LUReallocInfo* request) {
  return apiCall(__func__, {name, request}, [&] {
    if (!request) return kInvalidArgument;
    return writeWith(name, kKX440From0602, *LogicalUnitReallocConverter::createRealloc(*request));
  });
}
