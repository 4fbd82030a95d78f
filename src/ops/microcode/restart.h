// Restarting a controller with new microcode, or the whole array, and waiting for it to be back.
#pragma once

#include "core/result.h"
#include "unit/unit.h"

namespace qelm {

// Both take a unit that has not been contacted yet.
Result microReplace(Unit& unit, int ctl);
Result unitReboot(Unit& unit);

}  // namespace qelm
