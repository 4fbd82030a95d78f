#include "convert/storage/pairs.h"

#include "api/storage/gates.h"

using namespace qelm;

KXResult KX_GetCouplingInfo(const char* name, CouplingInfo* info) {
  return apiCall(__func__, {name, info}, [&] {
    if (!info) return kInvalidArgument;
    return withInitializedUnit(name, kCheckedThenFromKX330, [&](Unit& unit) {
      return unit.modeSense(*CouplingInformationConverter::create(*info));
    });
  });
}

KXResult KX_GetPairLuInfo(const char* name, PairInfo* info) {
  return apiCall(__func__, {name, info}, [&] {
    if (!info) return kInvalidArgument;
    return withInitializedUnit(name, Gate{.oldest = kKX440, .since = "x6x3"}, [&](Unit& unit) {
      return unit.modeSense(*PairLuInformationConverter::create(*info));
    });
  });
}
