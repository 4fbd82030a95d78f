#include "convert/host_access/fibre.h"

#include <qelm/fibre.h>

#include "api/frame.h"

using namespace qelm;

KXResult KX_GetFibreInformation(const char* name, FibreInformation* ctl0, FibreInformation* ctl1) {
  return apiCall(__func__, {name, ctl0, ctl1}, [&] {
    if (!ctl0 || !ctl1) return kInvalidArgument;
    return withInitializedUnit(name, [&](Unit& unit) {
      if (!unit.isFibreMode()) return kWrongMode;
      return unit.modeSense(*FibreInformationConverter::create(unit, *ctl0, *ctl1));
    });
  });
}

KXResult KX_SetFibreInformation(const char* name, const FibreInformation* ctl0,
                                const FibreInformation* ctl1) {
  return apiCall(__func__, {name, ctl0, ctl1}, [&] {
    if (!ctl0 || !ctl1) return kInvalidArgument;
    return withInitializedUnit(name, [&](Unit& unit) {
      if (!unit.isFibreMode()) return kWrongMode;
      return unit.modeSelect(*FibreInformationConverter::createWriter(unit, *ctl0, *ctl1));
    });
  });
}
