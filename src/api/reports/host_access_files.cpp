#include <string_view>

#include <qelm/host_access_files.h>

#include "api/frame.h"
#include "files/host_access/config_export.h"
#include "files/host_access/config_import.h"
#include "files/host_access/permission_file.h"
#include "files/host_access/target_id_file.h"

using namespace qelm;

KXResult KX_TargetIdImport(const char* name, const char* path, TargetId* ctl0, TargetId* ctl1) {
  return apiCall(__func__, {name, path, ctl0, ctl1}, [&] {
    if (!path || !ctl0 || !ctl1) return kInvalidArgument;
    return withInitializedUnit(name, kBeforeKX440, [&](Unit& unit) {
      return TargetIdFileConverter{*ctl0, *ctl1, unit.isFibreMode(), unit.getMaxLU()}.parse(path);
    });
  });
}

KXResult KX_WZTargetIdImport(const char* name, const char* path, const char* revision,
                             int deviceType, TargetId* ctl0, TargetId* ctl1) {
  return apiCall(__func__, {name, path, revision, deviceType, ctl0, ctl1}, [&] {
    if (!path || !revision || !ctl0 || !ctl1) return kInvalidArgument;
    if (std::string_view{revision}.size() < 3) return kInvalidArgument;
    return withUnit(name, [&](Unit& unit) {
      if (unit.getKXType() == kKX440) return kWrongModel;
      const Revision micro{revision};
      if (micro.getKXType() == kKX330 && micro.is128LUMode()) unit.setMaxLU(QELM_TARGET_LUNS);
      return TargetIdFileConverter{*ctl0, *ctl1, micro.isFibreMode(), unit.getMaxLU()}.parse(path);
    });
  });
}

KXResult KX_FibreInfoPermissionImport(const char* name, const char* path, int ctl, int port,
                                      int* count, FibreInformationPermission* entries) {
  return apiCall(__func__, {name, path, ctl, port, count, entries}, [&] {
    if (!path || !count || !entries) return kInvalidArgument;
    return withInitializedUnit(name, kBeforeKX440, [&](Unit& unit) {
      return fibre_info_permission_import(path, ctl, port, *count, entries, unit.getKXType(),
                                          unit.getMaxLU());
    });
  });
}

KXResult KX_ConfigExport(const char* name, const char* path) {
  return apiCall(__func__, {name, path}, [&] {
    if (!path || !*path) return kInvalidArgument;
    return withInitializedUnit(
        name, kOnlyKX440, [&](Unit&) { return ConfigConstituteKX440{}.outputFile(name, path); });
  });
}

KXResult KX_ConfigImport(const char* name, const char* path) {
  return apiCall(__func__, {name, path}, [&] {
    if (!path || !*path) return kInvalidArgument;
    return withInitializedUnit(name, kOnlyKX440, [&](Unit& unit) {
      return ConfigFileImportKX440{}.getConfigData(unit, path);
    });
  });
}
