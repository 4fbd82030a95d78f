// The pinned data in the memory of a KX220's or KX330's controller.
#pragma once

#include <cstdint>

#include "unit/unit.h"

namespace qelm {

// The minutes that reading all pinned-data areas takes over the unit's connection; at least 1.
Result getPINTime(Unit& unit, int lun, uint32_t& minutes);

// Counts a logical unit's pinned segments. A failure keeps those counted before it.
Result getPINInfo(Unit& unit, int lun, uint32_t& count);

}  // namespace qelm
