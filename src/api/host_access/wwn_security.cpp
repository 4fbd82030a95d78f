#include "convert/host_access/wwn_security.h"

#include <qelm/wwn_security.h>

#include "api/host_access/gates.h"
#include "api/records.h"

using namespace qelm;

KXResult KX_GetWWNInformation(const char* name, WWNInformation* security) {
  return getRecord<WWNInformationConverter>(__func__, name, security, kOnlyKX440);
}

KXResult KX_SetWWNInformation(const char* name, const WWNInformation* security) {
  return setRecord<WWNInformationConverter>(__func__, name, security, kLunSecurity);
}

KXResult KX_GetWWNHGInformation(const char* name, WWNHGInformation* hosts) {
  return getRecord<WWNHGInformationConverter>(__func__, name, hosts, kKX440From0602);
}

KXResult KX_SetWWNHGInformation(const char* name, const WWNHGInformation* hosts) {
  return apiCall(__func__, {name, hosts}, [&] {
    if (Result rc = checkWWNHGInfoParam(hosts)) return rc;
    return writeWith(name, kLunManagement, *WWNHGInformationConverter::createWriter(*hosts));
  });
}
