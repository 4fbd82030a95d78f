#include <qelm/condition.h>

#include "api/frame.h"

using namespace qelm;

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
