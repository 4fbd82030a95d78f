// LANInformation, on page 0x3B of the controller that it describes.
#pragma once

#include <qelm/lan.h>

#include "unit/converter.h"

namespace qelm {

struct LANInformationConverter {
  static ConverterPtr create(LANInformation& record);
  static ConverterPtr createWriter(const LANInformation& record, bool fdBackup);
};

}  // namespace qelm
