// The KX440's requests to reallocate, invalidate and restore a logical unit: sub-page 0x36.
#pragma once

#include <qelm/logical_units.h>

#include "unit/converter.h"

namespace qelm {

struct LogicalUnitReallocConverter {
  static ConverterPtr createRealloc(const LUReallocInfo& request);
  static ConverterPtr createInvalid(int lun);
  static ConverterPtr createRestore(int lun);
};

}  // namespace qelm
