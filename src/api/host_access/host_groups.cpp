#include "convert/host_access/host_groups.h"

#include <qelm/host_groups.h>

#include "api/frame.h"

using namespace qelm;

KXResult KX_GetHGList(const char* name, HGList* list) {
  return apiCall(__func__, {name, list}, [&] {
    if (!list) return kInvalidArgument;
    return readWith(name, kKX440From0602, *HostGroupConverter::createHGList(*list));
  });
}

KXResult KX_CreateHG(const char* name, int ctl, int port, int group, const HGConfig* config) {
  return apiCall(__func__, {name, ctl, port, group, config}, [&] {
    const HostGroupId id{ctl, port, group};
    if (Result rc = checkCreateHGParam(id, config)) return rc;
    return writeWith(name, kKX440From0602, *HostGroupConverter::createHGCreate(id, *config));
  });
}

KXResult KX_ChangeHG(const char* name, int ctl, int port, int group, const HGConfig* config) {
  return apiCall(__func__, {name, ctl, port, group, config}, [&] {
    const HostGroupId id{ctl, port, group};
    if (Result rc = checkCreateHGParam(id, config)) return rc;
    return writeWith(name, kKX440From0602, *HostGroupConverter::createHGChange(id, *config));
  });
}

KXResult KX_DeleteHGList(const char* name, const DeleteHGList* marks) {
  return apiCall(__func__, {name, marks}, [&] {
    if (!marks) return kInvalidArgument;
    return writeWith(name, kKX440From0602, *HostGroupConverter::createHGDelete(*marks));
  });
}

KXResult KX_InitHGList(const char* name, const InitHGList* marks) {
  return apiCall(__func__, {name, marks}, [&] {
    if (!marks) return kInvalidArgument;
    return writeWith(name, kKX440From0602, *HostGroupConverter::createHGInit(*marks));
  });
}
