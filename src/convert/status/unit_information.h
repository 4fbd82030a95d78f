// UnitInformation. It is only read.
#pragma once

#include <qelm/unit_information.h>

#include "unit/converter.h"

namespace qelm {

struct UnitInformationConverter {
  // Its page is 0x33; on a KX440, 0x30 and then 0x33.
  static ConverterPtr create(const Unit& unit, UnitInformation& record);
};

}  // namespace qelm
