#include "convert/settings/command_device.h"

#include <qelm/command_device.h>

#include "api/frame.h"
#include "core/memory.h"

using namespace qelm;

namespace {

Result withCommandDevices(const char* name, auto body) {
  return withInitializedUnit(name, kFromKX330, [&](Unit& unit) {
    if (unit.getKXType() == kKX440 && !unit.getMicro().isAtLeast("x6x1")) return kNotSupported;
    return body(unit);
  });
}

}  // namespace

KXResult KX_GetCommandDevice(const char* name, CommandDevice* device) {
  return apiCall(__func__, {name, device}, [&] {
    if (!device) return kInvalidArgument;
    fillRecord(*device);
    return withCommandDevices(name, [&](Unit& unit) {
      return unit.modeSense(*CommandDeviceConverter::create(unit, *device));
    });
  });
}

KXResult KX_SetCommandDevice(const char* name, const CommandDevice* device) {
  return apiCall(__func__, {name, device}, [&] {
    if (!device) return kInvalidArgument;
    return withCommandDevices(name, [&](Unit& unit) {
      return unit.modeSelect(*CommandDeviceConverter::createWriter(*device));
    });
  });
}
