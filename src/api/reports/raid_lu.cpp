#include <qelm/reports.h>

#include "api/frame.h"
#include "files/raid_lu/export.h"
#include "files/raid_lu/import.h"
#include "files/raid_lu/short_report.h"

using namespace qelm;

KXResult KX_RaidLuExport(const char* name, const char* path) {
  return apiCall(__func__, {name, path}, [&] {
    return withUnit(name, [&](Unit&) { return RGConstitute::create()->outputFile(name, path); });
  });
}

KXResult KX_RgLuFileOutput(const char* name, const char* path) {
  return apiCall(__func__, {name, path}, [&] {
    return withInitializedUnit(name, kBeforeKX440, [&](Unit& unit) {
      return path ? writeShortReport(unit, path) : kInvalidArgument;
    });
  });
}

KXResult KX_RaidLuImport(const char* name, const char* path, RaidGroup* groups, LogicalUnit* lus) {
  return apiCall(__func__, {name, path, groups, lus}, [&] {
    if (!path || !groups || !lus) return kInvalidArgument;
    return withInitializedUnit(name, [&](Unit& unit) {
      const Outcome<ImportPurpose> purpose = getRaidLuData(
          unit, path, RaidGroupList{groups, QELM_MAX_RAID_GROUPS}, LuList{lus, QELM_MAX_LUS});
      if (!purpose) return purpose.error();
      return *purpose == ImportPurpose::Rebuild ? Result{KX_RaidGroupAllDelete(name)} : kSuccess;
    });
  });
}
