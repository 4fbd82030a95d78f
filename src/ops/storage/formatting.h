// Formatting one logical unit, and asking how far that has come.
#pragma once

#include "link/svp_commands.h"
#include "unit/unit.h"

namespace qelm {

// Sends FORMAT UNIT to the current controller. A number that the command would cut, and so turn
// into another LU's, gives kInvalidArgument.
Result formatLU(Unit& unit, int lun, SVPFormatUnit::Option option);

// Makes the controller that owns a logical unit the current one.
Result useOwningController(Unit& unit, int lun);

// KX220 and KX330: asks with TEST UNIT READY, and asks controller 1 when 0 cannot be reached.
// The unit need not have been checked.
Result logicalUnitFormatStatus(Unit& unit, int lun, int& percent);

}  // namespace qelm
