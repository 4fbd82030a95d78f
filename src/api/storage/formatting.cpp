#include "convert/storage/formatting.h"

#include <qelm/formatting.h>

#include "api/records.h"
#include "ops/storage/formatting.h"
#include "ops/storage/lu_operation.h"

using namespace qelm;

namespace {

// The microcode that has a progress table, and lets either controller take a format.
constexpr Revision kFormatTableSince = "0406";

}  // namespace

KXResult KX_LogicalUnitFormat(const char* name, int lun, int mode) {
  return apiCall(__func__, {name, lun, mode}, [&] {
    return withInitializedUnit(name, [&](Unit& unit) {
      if (!isLuNumber(unit, lun)) return kInvalidArgument;
      if (mode != QELM_FORMAT_START_ANYWHERE || !unit.getMicro().isAtLeast(kFormatTableSince)) {
        if (Result rc = useOwningController(unit, lun)) return rc;
      }
      return formatLU(unit, lun,
                      mode == QELM_FORMAT_WAIT ? SVPFormatUnit::kWait : SVPFormatUnit::kImmediate);
    });
  });
}

KXResult KX_DirectFormat(const char* name, int lun, int ctl) {
  return apiCall(__func__, {name, lun, ctl}, [&] {
    return withController(name, ctl,
                          [&](Unit& unit) { return formatLU(unit, lun, SVPFormatUnit::kWait); });
  });
}

KXResult KX_LogicalUnitFormatStatus(const char* name, int lun, int* percent) {
  return apiCall(__func__, {name, lun, percent}, [&] {
    if (!percent) return kInvalidArgument;
    return withUnit(name, [&](Unit& unit) {
      if (unit.getKXType() < kKX440) return logicalUnitFormatStatus(unit, lun, *percent);
      if (Result rc = unit.initializeController(QELM_ANY_CONTROLLER)) return rc;
      if (!isLuNumber(unit, lun)) return kInvalidArgument;
      return unit.modeSense(*LuFormatSingleStatusConverter::create(lun, *percent));
    });
  });
}

KXResult KX_LogicalUnitFormatStatusList(const char* name, LuFormatStatusList* list) {
  return getRecord<LuFormatStatusConverter>(__func__, name, list, Gate{.since = kFormatTableSince});
}

KXResult KX_EntryFormatList(const char* name, const FormatList* list) {
  return setRecord<FormatListConverter>(__func__, name, list, kKX440From0602);
}

KXResult KX_GetFormatStatusList(const char* name, FormatStatusList* list) {
  return getRecord<FormatStatusListConverter>(__func__, name, list, kKX440From0602);
}
