// Reading everything about an array, through both its controllers.
#pragma once

#include <qelm/all_information.h>

#include "unit/unit.h"

namespace qelm {

// The unit has been checked (see Unit::initializeController), and the record cleared.
Result getAllInformation(Unit& unit, ArrayAllInformation& record);

}  // namespace qelm
