#include "convert/host_access/host_options.h"

#include <qelm/host_options.h>

#include "api/host_access/gates.h"
#include "api/records.h"

using namespace qelm;

KXResult KX_GetHGOptionAll(const char* name, HGOption* options) {
  return getRecord<HostGroupOptionConverter>(__func__, name, options, kOnlyKX440);
}

KXResult KX_SetHGOptionAll(const char* name, const HGOption* options) {
  return setRecord<HostGroupOptionConverter>(__func__, name, options, kOnlyKX440);
}

KXResult KX_GetHGOption(const char* name, int ctl, int port, int group, HGOptionInfo* options) {
  return apiCall(__func__, {name, ctl, port, group, options}, [&] {
    const HostGroupId id{ctl, port, group};
    if (!id.isLegal() || !options) return kInvalidArgument;
    return readWith(name, gateOf(id), *HGOptionConverter::create(id, *options));
  });
}

KXResult KX_SetHGOption(const char* name, int ctl, int port, int group,
                        const HGOptionInfo* options) {
  return apiCall(__func__, {name, ctl, port, group, options}, [&] {
    const HostGroupId id{ctl, port, group};
    if (!id.isLegal() || !options) return kInvalidArgument;
    return writeWith(name, gateOf(id), *HGOptionConverter::createWriter(id, *options));
  });
}

KXResult KX_GetPortOption(const char* name, PortOption* options) {
  return getRecord<PortOptionConverter>(__func__, name, options, kOnlyKX440);
}

KXResult KX_SetPortOption(const char* name, const PortOption* options) {
  return setRecord<PortOptionConverter>(__func__, name, options, kOnlyKX440);
}
