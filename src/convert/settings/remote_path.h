// The link for remote verification: sub-page 0x25 reports it, sub-page 0x24 changes it.
#pragma once

#include <qelm/remote_path.h>

#include "unit/converter.h"

namespace qelm {

// Reads the option list, then sub-page 0x25.
struct ReferZelkConverter {
  static ConverterPtr create(ZelkSrcInfo& record);
};

struct SetZelkConverter {
  static ConverterPtr createWriter(const ZelkSrcArrayUnit& partner);
  static ConverterPtr createRemover();
};

}  // namespace qelm
