// For maintenance: edits of the array's own tables, past the requests that usually change them.
#pragma once

#include <span>

#include <qelm/logical_units.h>
#include <qelm/pairs.h>

#include "unit/unit.h"

namespace qelm {

inline constexpr size_t kLuTableEntries = 64;

// Both LU numbers fit 8 bits.
Result setCouplingLU(Unit& unit, const CouplingLU& pair);

// KX220 and KX330: replaces the table of logical units without reading it.
Result setLogicalUnit64(Unit& unit, std::span<const LogicalUnit, kLuTableEntries> lus);

// What setPG37() does to a KX330's table; any other mode enters the LU as unformatted.
enum ConditionEdit : int { kMarkNormal = 0, kUndefineLast = 1, kUndefineAll = 2 };

// Sets a logical unit's condition directly. On the other models the mode is the condition itself.
Result setPG37(Unit& unit, int lun, int mode);

}  // namespace qelm
