// Integrated logical units: the request that unites and separates them, and their table.
#pragma once

#include <qelm/integrated_lus.h>

#include "unit/converter.h"

namespace qelm {

// Writes sub-page 0x22.
struct IntegrationLuConverter {
  static ConverterPtr createWriter(const IntegrationLUSet& request);
};

// Reads the option page, then sub-page 0x23 (0x32 in 128-LU mode, 0x82 on a KX440).
struct IntegrationLuInfoConverter {
  static ConverterPtr create(IntegrationLUInfo& info);
};

}  // namespace qelm
