#include "convert/monitoring/pinned_data.h"

#include <qelm/pinned_data.h>

#include "api/frame.h"
#include "core/memory.h"
#include "ops/monitoring/pinned_data.h"

using namespace qelm;

namespace {

constexpr Gate kPinnedMemoryGate{.newest = kKX330, .since = "0451/A"};

}  // namespace

KXResult KX_GetPinInfoGetTime(const char* name, int lun, uint32_t* minutes) {
  return apiCall(__func__, {name, lun, minutes}, [&] {
    return withUnit(name, [&](Unit& unit) {
      if (!minutes) return kInvalidArgument;
      if (Result rc = kPinnedMemoryGate.pass(unit)) return rc;
      return getPINTime(unit, lun, *minutes);
    });
  });
}

KXResult KX_GetPinInfo(const char* name, int lun, uint32_t* count) {
  return apiCall(__func__, {name, lun, count}, [&] {
    if (!count) return kInvalidArgument;
    return withUnit(name, [&](Unit& unit) {
      if (unit.getKXType() == kKX330) return kNotSupported;
      if (Result rc = kPinnedMemoryGate.pass(unit)) return rc;
      return getPINInfo(unit, lun, *count);
    });
  });
}

KXResult KX_GetPinInfo2(const char* name, int* values) {
  return apiCall(__func__, {name, values}, [&] {
    if (!values) return kInvalidArgument;
    return withInitializedUnit(name, kFromKX330, [&](Unit& unit) {
      return unit.modeSense(*PINConverter2::create(unit, {values, QELM_MAX_LUS}));
    });
  });
}

KXResult KX_GetIntegrationPinInfo(const char* name, PINInformation* info) {
  return apiCall(__func__, {name, info}, [&] {
    if (!info) return kInvalidArgument;
    return withInitializedUnit(name, kFromKX330, [&](Unit& unit) {
      fillRecord(*info);
      const Result rc = unit.modeSense(*IntegrationPinInfo::create(unit, *info));
      return rc == kSenseNoFeature ? kSuccess : rc;
    });
  });
}
