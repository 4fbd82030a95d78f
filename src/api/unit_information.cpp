#include "convert/status/unit_information.h"

#include <qelm/condition.h>
#include <qelm/unit_information.h>

#include "api/frame.h"
#include "convert/settings/unit_identifier.h"
#include "convert/status/unit_condition.h"

using namespace qelm;

KXResult KX_GetUnitCondition(const char* name, int ctl, UnitCondition* condition) {
  return apiCall(__func__, {name, ctl, condition}, [&] {
    if (!condition) return kInvalidArgument;
    return withInitializedUnit(name, {.controller = ctl}, [&](Unit& unit) {
      return unit.modeSense(*UnitConditionConverter::create(*condition, unit.getKXType()), ctl);
    });
  });
}

KXResult KX_GetUnitInformation(const char* name, UnitInformation* information) {
  return apiCall(__func__, {name, information}, [&] {
    if (!information) return kInvalidArgument;
    return withInitializedUnit(name, [&](Unit& unit) {
      return unit.modeSense(*UnitInformationConverter::create(unit, *information));
    });
  });
}

KXResult KX_GetUnitIdentifier(const char* name, UnitIdentifier* identifier) {
  return apiCall(__func__, {name, identifier}, [&] {
    if (!identifier) return kInvalidArgument;
    return readWith(name, {.oldest = kKX440}, UnitIdentifierConverter{*identifier});
  });
}

KXResult KX_SetUnitIdentifier(const char* name, const UnitIdentifier* identifier) {
  return apiCall(__func__, {name, identifier}, [&] {
    if (!identifier) return kInvalidArgument;
    UnitIdentifier record = *identifier;
    return writeWith(name, {.oldest = kKX440}, UnitIdentifierConverter{record});
  });
}

KXResult KX_BlockToByte(int mode, uint32_t high, uint32_t low, int* unit, int* whole, int* tenths) {
  constexpr uint64_t kMegabyte = 2048;
  constexpr uint64_t kGigabyte = 1024 * kMegabyte;
  if (!unit || !whole || !tenths) return kInvalidArgument;

  // What lies beyond 32 bits of gigabytes is dropped.
  const uint64_t blocks = (uint64_t{high} << 32 | low) % (kGigabyte << 32);
  const bool megabytes = mode == QELM_MEGABYTES || (mode != QELM_GIGABYTES && blocks < kGigabyte);
  const uint64_t perUnit = megabytes ? kMegabyte : kGigabyte;
  *unit = megabytes ? QELM_MEGABYTES : QELM_GIGABYTES;
  *whole = static_cast<int>(blocks / perUnit);
  *tenths = static_cast<int>(blocks % perUnit * 10 / perUnit);
  return kSuccess;
}
