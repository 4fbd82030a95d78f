#include "convert/status/unit_information.h"

#include <qelm/unit_information.h>

#include "api/records.h"
#include "convert/settings/unit_identifier.h"
#include "convert/status/shown_size.h"

using namespace qelm;

KXResult KX_GetUnitInformation(const char* name, UnitInformation* information) {
  return apiCall(__func__, {name, information}, [&] {
    if (!information) return kInvalidArgument;
    return withInitializedUnit(name, [&](Unit& unit) {
      return unit.modeSense(*UnitInformationConverter::create(unit, *information));
    });
  });
}

KXResult KX_GetUnitIdentifier(const char* name, UnitIdentifier* identifier) {
  return getRecord<UnitIdentifierConverter>(__func__, name, identifier, kOnlyKX440);
}

KXResult KX_SetUnitIdentifier(const char* name, const UnitIdentifier* identifier) {
  return setRecord<UnitIdentifierConverter>(__func__, name, identifier, kOnlyKX440);
}

KXResult KX_BlockToByte(int mode, uint32_t high, uint32_t low, int* unit, int* whole, int* tenths) {
  if (!unit || !whole || !tenths) return kInvalidArgument;
  const ShownSize size = shownSizeOf(uint64_t{high} << 32 | low, mode);
  *unit = size.unit;
  *whole = size.whole;
  *tenths = size.tenths;
  return kSuccess;
}
