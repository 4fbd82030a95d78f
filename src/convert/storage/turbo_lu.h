// TurboLu, to and from page 0x3C.
#pragma once

#include <qelm/turbo_lu.h>

#include "unit/converter.h"

namespace qelm {

struct TurboLuConverter {
  // Reads page 0x3C, then the option page.
  static ConverterPtr create(TurboLu& turbo);

  // Writes the reservations; the current values are the array's.
  static ConverterPtr createWriter(const TurboLu& turbo);
};

}  // namespace qelm
