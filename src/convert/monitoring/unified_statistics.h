// The command statistics as seen through LU unification.
#pragma once

#include <qelm/statistics.h>

#include "unit/converter.h"

namespace qelm {

struct UnifiedStatisConverter {
  // The record holds both controllers' own counters already, and its unified members are 0.
  static ConverterPtr create(const Unit& unit, StatisticalInformation& record);
};

}  // namespace qelm
