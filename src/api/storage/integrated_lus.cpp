#include "convert/storage/integrated_lus.h"

#include "api/records.h"
#include "api/storage/gates.h"

using namespace qelm;

KXResult KX_SetIntegrationLU(const char* name, const IntegrationLUSet* request) {
  return apiCall(__func__, {name, request}, [&] {
    if (!request) return kInvalidArgument;
    return writeWith(name, kCheckedThenFromKX330, *IntegrationLuConverter::create(*request));
  });
}

KXResult KX_IntegrationLUInfo(const char* name, IntegrationLUInfo* info) {
  return getRecord<IntegrationLuInfoConverter>(__func__, name, info, kCheckedThenFromKX330);
}
