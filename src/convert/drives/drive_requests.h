// The requests for one drive position. They are only written.
#pragma once

#include "core/numbers.h"
#include "pages/drives/drive_position.h"
#include "unit/converter.h"

namespace qelm {

struct DriveModeConverter {
  static constexpr bool isMode(int mode) { return inRange(mode, 0, 7) && mode != 3; }
  static ConverterPtr createWriter(DrivePosition drive, int mode);
};

struct SPInformationConverter {
  static ConverterPtr createWriter(DrivePosition drive, bool spare);
};

}  // namespace qelm
