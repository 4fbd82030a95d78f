// The DiskDrive list. It is only read.
#pragma once

#include <span>

#include <qelm/drives.h>

#include "unit/converter.h"

namespace qelm {

using DriveList = std::span<DiskDrive, QELM_MAX_DRIVES>;

struct DiskDriveConverter {
  // Its pages are 0x30, 0x33 and, from the KX330 on, 3E12; the first one's model picks the layouts.
  static ConverterPtr create(DriveList drives);
};

}  // namespace qelm
