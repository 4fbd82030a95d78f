#include "convert/settings/options.h"

#include <qelm/options.h>

#include "api/frame.h"

using namespace qelm;

KXResult KX_GetOption(const char* name, Option* options) {
  return apiCall(__func__, {name, options}, [&] {
    if (!options) return kInvalidArgument;
    return readWith(name, {}, *OptionConverter::create(OptionList{options, QELM_MAX_OPTIONS}));
  });
}

KXResult KX_SetOptionEnabled(const char* name, int entry, int enable, int* reboot) {
  return apiCall(__func__, {name, entry, enable, reboot}, [&] {
    if (!reboot) return kInvalidArgument;
    *reboot = 0;
    if (!inRange(entry, 0, QELM_MAX_OPTIONS - 1) || !fitsField(enable, 1)) return kInvalidArgument;
    const ConverterPtr converter = OptionSwitchConverter::createWriter(entry, enable);
    if (Result rc = writeWith(name, kFromKX330, *converter)) return rc;
    *reboot = OptionSwitchConverter::needsReboot(entry);
    return kSuccess;
  });
}
