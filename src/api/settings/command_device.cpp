#include "convert/settings/command_device.h"

#include <qelm/command_device.h>

#include "api/records.h"
#include "core/memory.h"

using namespace qelm;

namespace {

Result requireCommandDevices(Unit& unit) {
  return unit.getKXType() == kKX440 && !unit.getMicro().isAtLeast("x6x1") ? kNotSupported
                                                                          : kSuccess;
}

constexpr Gate kCommandDevices{
    .oldest = kKX330, .refusal = kNotSupported, .lastCheck = requireCommandDevices};

}  // namespace

KXResult KX_GetCommandDevice(const char* name, CommandDevice* device) {
  return apiCall(__func__, {name, device}, [&] {
    if (!device) return kInvalidArgument;
    fillRecord(*device);
    return withInitializedUnit(name, kCommandDevices, [&](Unit& unit) {
      return unit.modeSense(*CommandDeviceConverter::create(unit, *device));
    });
  });
}

KXResult KX_SetCommandDevice(const char* name, const CommandDevice* device) {
  return setRecord<CommandDeviceConverter>(__func__, name, device, kCommandDevices);
}
