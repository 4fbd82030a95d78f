// CommandDevice, on sub-page 0x20.
#pragma once

#include <qelm/command_device.h>

#include "unit/converter.h"

namespace qelm {

struct CommandDeviceConverter {
  // Reads the sub-page and, before the KX440, the option list after it.
  static ConverterPtr create(const Unit& unit, CommandDevice& record);
  static ConverterPtr createWriter(const CommandDevice& record);
};

}  // namespace qelm
