// UnitIdentifier, on sub-page 3E34 of a KX440.
#pragma once

#include <qelm/unit_information.h>

#include "unit/converter.h"

namespace qelm {

struct UnitIdentifierConverter {
  static ConverterPtr create(UnitIdentifier& record);
  static ConverterPtr createWriter(const UnitIdentifier& record);
};

}  // namespace qelm
