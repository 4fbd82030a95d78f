// SyncControl, on page 0x3B of the controller that it describes.
#pragma once

#include <qelm/sync_control.h>

#include "unit/converter.h"

namespace qelm {

struct SyncControlConverter {
  static ConverterPtr create(SyncControl& record);
  static ConverterPtr createWriter(const SyncControl& record, bool fdBackup);
};

}  // namespace qelm
