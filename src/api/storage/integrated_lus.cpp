#include "convert/storage/integrated_lus.h"

#include "api/storage/gates.h"

using namespace qelm;

KXResult KX_SetIntegrationLU(const char* name, const IntegrationLUSet* request) {
  return apiCall(__func__, {name, request}, [&] {
    if (!request) return kInvalidArgument;
    return withInitializedUnit(name, kCheckedThenFromKX330, [&](Unit& unit) {
      return unit.modeSelect(*IntegrationLuConverter::create(*request));
    });
  });
}

KXResult KX_IntegrationLUInfo(const char* name, IntegrationLUInfo* info) {
  return apiCall(__func__, {name, info}, [&] {
    if (!info) return kInvalidArgument;
    return withInitializedUnit(name, kCheckedThenFromKX330, [&](Unit& unit) {
      return unit.modeSense(*IntegrationLuInfoConverter::create(*info));
    });
  });
}
