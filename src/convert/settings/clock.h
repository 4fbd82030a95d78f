// The array's clock: on the wizard's sub-page 0x03 of a KX220, on sub-page 0x13 of later models.
#pragma once

#include <ctime>

#include "unit/converter.h"

namespace qelm {

struct WZRealTimeClockConverter {
  static ConverterPtr create(const Unit& unit, std::tm& date);
  static ConverterPtr createWriter(const Unit& unit, const std::tm& date);
};

}  // namespace qelm
