#include "convert/status/unit_information.h"

#include <qelm/condition.h>
#include <qelm/unit_information.h>

#include "api/frame.h"
#include "convert/settings/unit_identifier.h"
#include "convert/status/shown_size.h"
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
  if (!unit || !whole || !tenths) return kInvalidArgument;
  const ShownSize size = shownSizeOf(uint64_t{high} << 32 | low, mode);
  *unit = size.unit;
  *whole = size.whole;
  *tenths = size.tenths;
  return kSuccess;
}
