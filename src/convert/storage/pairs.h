// The two listings of copy pairs. They are only read.
#pragma once

#include <qelm/pairs.h>

#include "unit/converter.h"

namespace qelm {

// Reads the option page, then sub-page 0x21 (0x31 in 128-LU mode).
struct CouplingInformationConverter {
  static ConverterPtr create(CouplingInfo& info);
};

// KX440: reads the option page, then sub-page 0x3C.
struct PairLuInformationConverter {
  static ConverterPtr create(PairInfo& info);
};

}  // namespace qelm
