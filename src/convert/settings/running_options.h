// NowWZParameter, on a KX330's sub-page 0x18 of the controller that it describes.
#pragma once

#include <qelm/running_options.h>

#include "unit/converter.h"

namespace qelm {

struct NowWZParamConverter {
  static ConverterPtr create(const Unit& unit, NowWZParameter& record);
  static ConverterPtr createWriter(const Unit& unit, const NowWZParameter& record);
};

}  // namespace qelm
