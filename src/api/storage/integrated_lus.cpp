#include "convert/storage/integrated_lus.h"

#include "api/records.h"
#include "api/storage/gates.h"

using namespace qelm;

KXResult KX_SetIntegrationLU(const char* name, const IntegrationLUSet* request) {
  return setRecord<IntegrationLuConverter>(__func__, name, request, kCheckedThenFromKX330);
}

KXResult KX_IntegrationLUInfo(const char* name, IntegrationLUInfo* info) {
  return getRecord<IntegrationLuInfoConverter>(__func__, name, info, kCheckedThenFromKX330);
}
