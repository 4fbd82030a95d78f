// The FibreInformation of both controllers, on page 0x38 (KX220) or on the sub-page 0x14 (KX330),
// 0x2E (KX330 in 128-LU mode) or 0x83 (KX440).
#pragma once

#include <qelm/fibre.h>

#include "unit/converter.h"

namespace qelm {

struct FibreInformationConverter {
  // Reads the model's page, then the option list.
  static ConverterPtr create(const Unit& unit, FibreInformation& ctl0, FibreInformation& ctl1);
  static ConverterPtr createWriter(const Unit& unit, const FibreInformation& ctl0,
                                   const FibreInformation& ctl1);
};

}  // namespace qelm
