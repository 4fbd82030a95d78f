// The target IDs of the running system. Their pages are 0x3B and 0x38 with SCSI ports, 0x38 with
// fibre ports, and sub-page 0x28 in 128-LU mode.
#pragma once

#include <qelm/target_id.h>

#include "unit/converter.h"

namespace qelm {

struct TargetIdSystemConverter {
  // Reads both sets.
  static ConverterPtr create(TargetId& current, TargetId& reserved);

  // Writes the reserved set.
  static ConverterPtr createWriter(const TargetId& settings, bool fdBackup);
};

}  // namespace qelm
