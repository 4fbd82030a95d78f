#include <qelm/condition.h>

#include "api/frame.h"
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

KXResult KX_AlertCheck(const char* name, int ctl, int* bits) {
  return apiCall(__func__, {name, ctl, bits}, [&] {
    if (!bits) return kInvalidArgument;
    return withUnit(name, [&](Unit& unit) {
      if (!unit.isDual() && ctl != 0) return kInvalidController;
      const Outcome<int> alerts = unit.alertCheck(ctl);
      *bits = alerts ? *alerts : 0;
      return alerts.error();
    });
  });
}
