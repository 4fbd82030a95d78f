#include <qelm/host_groups.h>
#include <qelm/host_options.h>
#include <qelm/lu_mapping.h>
#include <qelm/wwn_security.h>

#include "api/frame.h"
#include "convert/host_access/host_groups.h"
#include "convert/host_access/host_options.h"
#include "convert/host_access/lu_mapping.h"
#include "convert/host_access/wwn_security.h"
#include "convert/one_way.h"

using namespace qelm;

namespace {

// What a function demands of a KX440.
struct Needs {
  Revision since;
  std::optional<OptionCode> option;
};

constexpr Needs kAnyKX440;
constexpr Needs kHostGroupMicro{.since = "0602"};  // the same gate as "0652"
constexpr Needs kLunManagement{.since = "0602", .option = kLunManagementOption};
constexpr Needs kLunSecurity{.option = kLunSecurityOption};

constexpr Needs needsOf(HostGroupId id) { return id.group == 0 ? kAnyKX440 : kLunManagement; }

// The option is taken from its usual entry of the list, not searched for by its code.
Result requireOption(Unit& unit, OptionCode code) {
  return unit.modeSense(*makePageReader<ModeParam3E01>(kOptionPage, [code](ModeParam3E01 options) {
    return options.getAvailable(code - 1) != 0 ? kSuccess : kOptionDisabled;
  }));
}

Result exchange(const char* name, const Needs& needs, Mode mode, StructConverter& converter) {
  return withInitializedUnit(name, {.oldest = kKX440, .since = needs.since}, [&](Unit& unit) {
    if (needs.option) {
      if (Result rc = requireOption(unit, *needs.option)) return rc;
    }
    return mode == Mode::Read ? unit.modeSense(converter) : unit.modeSelect(converter);
  });
}

Result sense(const char* name, const Needs& needs, const ConverterPtr& converter) {
  return exchange(name, needs, Mode::Read, *converter);
}

Result change(const char* name, const Needs& needs, const ConverterPtr& converter) {
  return exchange(name, needs, Mode::Write, *converter);
}

}  // namespace

KXResult KX_GetHGList(const char* name, HGList* list) {
  return apiCall(__func__, {name, list}, [&] {
    if (!list) return kInvalidArgument;
    return sense(name, kHostGroupMicro, HostGroupConverter::createHGList(*list));
  });
}

KXResult KX_CreateHG(const char* name, int ctl, int port, int group, const HGConfig* config) {
  return apiCall(__func__, {name, ctl, port, group, config}, [&] {
    const HostGroupId id{ctl, port, group};
    if (Result rc = checkCreateHGParam(id, config)) return rc;
    return change(name, kHostGroupMicro, HostGroupConverter::createHGCreate(id, *config));
  });
}

KXResult KX_ChangeHG(const char* name, int ctl, int port, int group, const HGConfig* config) {
  return apiCall(__func__, {name, ctl, port, group, config}, [&] {
    const HostGroupId id{ctl, port, group};
    if (Result rc = checkCreateHGParam(id, config)) return rc;
    return change(name, kHostGroupMicro, HostGroupConverter::createHGChange(id, *config));
  });
}

KXResult KX_DeleteHGList(const char* name, const DeleteHGList* marks) {
  return apiCall(__func__, {name, marks}, [&] {
    if (!marks) return kInvalidArgument;
    return change(name, kHostGroupMicro, HostGroupConverter::createHGDelete(*marks));
  });
}

KXResult KX_InitHGList(const char* name, const InitHGList* marks) {
  return apiCall(__func__, {name, marks}, [&] {
    if (!marks) return kInvalidArgument;
    return change(name, kHostGroupMicro, HostGroupConverter::createHGInit(*marks));
  });
}

KXResult KX_GetHGOptionAll(const char* name, HGOption* options) {
  return apiCall(__func__, {name, options}, [&] {
    if (!options) return kInvalidArgument;
    return sense(name, kAnyKX440, HostGroupOptionConverter::createReader(*options));
  });
}

KXResult KX_SetHGOptionAll(const char* name, const HGOption* options) {
  return apiCall(__func__, {name, options}, [&] {
    if (!options) return kInvalidArgument;
    return change(name, kAnyKX440, HostGroupOptionConverter::createWriter(*options));
  });
}

KXResult KX_GetHGOption(const char* name, int ctl, int port, int group, HGOptionInfo* options) {
  return apiCall(__func__, {name, ctl, port, group, options}, [&] {
    const HostGroupId id{ctl, port, group};
    if (!id.isLegal() || !options) return kInvalidArgument;
    return sense(name, needsOf(id), HGOptionConverter::createReader(id, *options));
  });
}

KXResult KX_SetHGOption(const char* name, int ctl, int port, int group,
                        const HGOptionInfo* options) {
  return apiCall(__func__, {name, ctl, port, group, options}, [&] {
    const HostGroupId id{ctl, port, group};
    if (!id.isLegal() || !options) return kInvalidArgument;
    return change(name, needsOf(id), HGOptionConverter::createWriter(id, *options));
  });
}

KXResult KX_GetPortOption(const char* name, PortOption* options) {
  return apiCall(__func__, {name, options}, [&] {
    if (!options) return kInvalidArgument;
    return sense(name, kAnyKX440, PortOptionConverter::createReader(*options));
  });
}

KXResult KX_SetPortOption(const char* name, const PortOption* options) {
  return apiCall(__func__, {name, options}, [&] {
    if (!options) return kInvalidArgument;
    return change(name, kAnyKX440, PortOptionConverter::createWriter(*options));
  });
}

KXResult KX_GetLuMappingListAll(const char* name, LuMapping* mapping) {
  return apiCall(__func__, {name, mapping}, [&] {
    if (!mapping) return kInvalidArgument;
    return sense(name, kAnyKX440, LuMappingListConverter::createReader(*mapping));
  });
}

KXResult KX_SetLuMappingListAll(const char* name, const LuMapping* mapping) {
  return apiCall(__func__, {name, mapping}, [&] {
    if (!mapping) return kInvalidArgument;
    return change(name, kAnyKX440, LuMappingListConverter::createWriter(*mapping));
  });
}

KXResult KX_GetLuMappingList(const char* name, int ctl, int port, int group, int* mapping_mode,
                             LuMappingHGInfo* mapping) {
  return apiCall(__func__, {name, ctl, port, group, mapping_mode, mapping}, [&] {
    const HostGroupId id{ctl, port, group};
    if (!id.isLegal() || !mapping_mode || !mapping) return kInvalidArgument;
    return sense(name, needsOf(id),
                 LuMappingHGListConverter::createReader(id, *mapping_mode, *mapping));
  });
}

KXResult KX_SetLuMappingList(const char* name, int ctl, int port, int group, int ctrl_flag,
                             const LuMappingHGInfo* mapping) {
  return apiCall(__func__, {name, ctl, port, group, ctrl_flag, mapping}, [&] {
    const HostGroupId id{ctl, port, group};
    if (!id.isLegal() || !mapping) return kInvalidArgument;
    return change(name, needsOf(id),
                  LuMappingHGListConverter::createWriter(id, ctrl_flag, *mapping));
  });
}

KXResult KX_ChangeMappingMode(const char* name, int mode) {
  return apiCall(__func__, {name, mode}, [&] {
    return change(name, kAnyKX440, MappingModeConverter::createWriter(mode != 0));
  });
}

KXResult KX_GetWWNInformation(const char* name, WWNInformation* security) {
  return apiCall(__func__, {name, security}, [&] {
    if (!security) return kInvalidArgument;
    return sense(name, kAnyKX440, WWNInformationConverter::createReader(*security));
  });
}

KXResult KX_SetWWNInformation(const char* name, const WWNInformation* security) {
  return apiCall(__func__, {name, security}, [&] {
    if (!security) return kInvalidArgument;
    return change(name, kLunSecurity, WWNInformationConverter::createWriter(*security));
  });
}

KXResult KX_GetWWNHGInformation(const char* name, WWNHGInformation* hosts) {
  return apiCall(__func__, {name, hosts}, [&] {
    if (!hosts) return kInvalidArgument;
    return sense(name, kHostGroupMicro, WWNHGInformationConverter::createReader(*hosts));
  });
}

KXResult KX_SetWWNHGInformation(const char* name, const WWNHGInformation* hosts) {
  return apiCall(__func__, {name, hosts}, [&] {
    if (Result rc = checkWWNHGInfoParam(hosts)) return rc;
    return change(name, kLunManagement, WWNHGInformationConverter::createWriter(*hosts));
  });
}
