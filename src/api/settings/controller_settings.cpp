// The settings that each controller keeps for itself.
#include <qelm/lan.h>
#include <qelm/running_options.h>
#include <qelm/sync_control.h>

#include "api/frame.h"
#include "convert/settings/lan.h"
#include "convert/settings/running_options.h"
#include "convert/settings/sync_control.h"

using namespace qelm;

namespace {

Result withLan(const char* name, int ctl, auto body) {
  return withInitializedUnit(name, {.controller = ctl, .since = "0401/A"}, [&](Unit& unit) {
    return unit.isValidController(ctl) ? body(unit) : kInvalidController;
  });
}

Result withScsiPorts(const char* name, int ctl, auto body) {
  return withInitializedUnit(name, {.newest = kKX330, .controller = ctl}, [&](Unit& unit) {
    if (unit.isFibreMode()) return kWrongMode;
    return unit.isValidController(ctl) ? body(unit) : kInvalidController;
  });
}

// The body talks to whichever controller the check of the array leaves current.
Result withRunningOptions(const char* name, int ctl, auto body) {
  return withUnit(name, [&](Unit& unit) {
    if (unit.getKXType() == kKX440) return kWrongModel;
    if (unit.getKXType() != kKX330) return kNotSupported;
    if (Result rc = unit.initializeController(ctl)) return rc;
    return body(unit);
  });
}

}  // namespace

KXResult KX_GetLANInformation(const char* name, int ctl, LANInformation* info) {
  return apiCall(__func__, {name, ctl, info}, [&] {
    if (!info) return kInvalidArgument;
    return withLan(name, ctl, [&](Unit& unit) {
      return unit.modeSense(*LANInformationConverter::create(*info), ctl);
    });
  });
}

KXResult KX_SetLANInformation(const char* name, int ctl, const LANInformation* info, int fdBackup) {
  return apiCall(__func__, {name, ctl, info, fdBackup}, [&] {
    if (!info) return kInvalidArgument;
    return withLan(name, ctl, [&](Unit& unit) {
      return unit.modeSelect(*LANInformationConverter::createWriter(*info, fdBackup != 0), ctl);
    });
  });
}

KXResult KX_GetSyncControl(const char* name, int ctl, SyncControl* control) {
  return apiCall(__func__, {name, ctl, control}, [&] {
    if (!control) return kInvalidArgument;
    return withScsiPorts(name, ctl, [&](Unit& unit) {
      return unit.modeSense(*SyncControlConverter::create(*control), ctl);
    });
  });
}

KXResult KX_SetSyncControl(const char* name, int ctl, const SyncControl* control, int fdBackup) {
  return apiCall(__func__, {name, ctl, control, fdBackup}, [&] {
    if (!control) return kInvalidArgument;
    return withScsiPorts(name, ctl, [&](Unit& unit) {
      return unit.modeSelect(*SyncControlConverter::createWriter(*control, fdBackup != 0), ctl);
    });
  });
}

KXResult KX_GetNowWZParam(const char* name, int ctl, NowWZParameter* param) {
  return apiCall(__func__, {name, ctl, param}, [&] {
    if (!param) return kInvalidArgument;
    return withRunningOptions(name, ctl, [&](Unit& unit) {
      return unit.modeSense(*NowWZParamConverter::create(unit, *param));
    });
  });
}

KXResult KX_SetNowWZParam(const char* name, int ctl, const NowWZParameter* param) {
  return apiCall(__func__, {name, ctl, param}, [&] {
    if (!param) return kInvalidArgument;
    return withRunningOptions(name, ctl, [&](Unit& unit) {
      return unit.modeSelect(*NowWZParamConverter::createWriter(unit, *param));
    });
  });
}
