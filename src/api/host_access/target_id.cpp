#include <qelm/target_id.h>

#include "api/frame.h"
#include "convert/host_access/target_id_system.h"

using namespace qelm;

KXResult KX_GetTargetId(const char* name, int ctl, TargetId* current, TargetId* reserved) {
  return apiCall(__func__, {name, ctl, current, reserved}, [&] {
    if (!current || !reserved) return kInvalidArgument;
    return withInitializedUnit(name, {.newest = kKX330, .controller = ctl}, [&](Unit& unit) {
      if (!unit.isValidController(ctl)) return kInvalidController;
      return unit.modeSense(*TargetIdSystemConverter::create(*current, *reserved), ctl);
    });
  });
}

KXResult KX_SetTargetId(const char* name, int ctl, const TargetId* settings, int fdBackup) {
  return apiCall(__func__, {name, ctl, settings, fdBackup}, [&] {
    if (!settings) return kInvalidArgument;
    return withInitializedUnit(name, {.newest = kKX330, .controller = ctl}, [&](Unit& unit) {
      if (unit.isFibreMode() && settings->target_id_mode == QELM_TARGET_MULTI) {
        return kInvalidArgument;
      }
      if (!unit.isValidController(ctl)) return kInvalidController;
      return unit.modeSelect(*TargetIdSystemConverter::createWriter(*settings, fdBackup != 0), ctl);
    });
  });
}
