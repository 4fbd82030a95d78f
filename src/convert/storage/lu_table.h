// What the table of logical units (sub-page 0x16; 0x2F in 128-LU mode) says. It is only read.
#pragma once

#include <span>

#include <qelm/logical_units.h>

#include "unit/converter.h"

namespace qelm {

using LuList = std::span<LogicalUnit, QELM_MAX_LUS>;

// The number of records before the first that is not defined.
int countLeadingLus(std::span<const LogicalUnit> lus);

// Record i is the table's entry i.
struct LuTableConverter {
  static ConverterPtr create(LuList lus);
};

// The last logical unit's number, or -1. On a KX220 it takes no page and calls KX_GetLogicalUnit().
struct LastLunInfoConverter {
  static ConverterPtr create(int& lun);
};

}  // namespace qelm
