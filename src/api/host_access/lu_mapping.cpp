#include "convert/host_access/lu_mapping.h"

#include <qelm/lu_mapping.h>

#include "api/host_access/gates.h"
#include "api/records.h"

using namespace qelm;

KXResult KX_GetLuMappingListAll(const char* name, LuMapping* mapping) {
  return getRecord<LuMappingListConverter>(__func__, name, mapping, kOnlyKX440);
}

KXResult KX_SetLuMappingListAll(const char* name, const LuMapping* mapping) {
  return setRecord<LuMappingListConverter>(__func__, name, mapping, kOnlyKX440);
}

KXResult KX_GetLuMappingList(const char* name, int ctl, int port, int group, int* mapping_mode,
                             LuMappingHGInfo* mapping) {
  return apiCall(__func__, {name, ctl, port, group, mapping_mode, mapping}, [&] {
    const HostGroupId id{ctl, port, group};
    if (!id.isLegal() || !mapping_mode || !mapping) return kInvalidArgument;
    return readWith(name, gateOf(id),
                    *LuMappingHGListConverter::create(id, *mapping_mode, *mapping));
  });
}

KXResult KX_SetLuMappingList(const char* name, int ctl, int port, int group, int ctrl_flag,
                             const LuMappingHGInfo* mapping) {
  return apiCall(__func__, {name, ctl, port, group, ctrl_flag, mapping}, [&] {
    const HostGroupId id{ctl, port, group};
    if (!id.isLegal() || !mapping) return kInvalidArgument;
    return writeWith(name, gateOf(id),
                     *LuMappingHGListConverter::createWriter(id, ctrl_flag, *mapping));
  });
}

KXResult KX_ChangeMappingMode(const char* name, int mode) {
  return apiCall(__func__, {name, mode}, [&] {
    return writeWith(name, kOnlyKX440, *MappingModeConverter::createWriter(mode != 0));
  });
}
