// UnitCondition, from page 0x33. It is only read.
#pragma once

#include <qelm/condition.h>

#include "unit/converter.h"

namespace qelm {

struct UnitConditionConverter {
  static ConverterPtr create(UnitCondition& record, Model model);
};

}  // namespace qelm
