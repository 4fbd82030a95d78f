// The target IDs of a KX220 or KX330: their share of pages 0x3B and 0x38, or sub-page 3E28.
#pragma once

#include "sim/array.h"

namespace sim {

// Each controller's images hold two sets. A write stores the reserved one, and a reboot makes it
// current. A new array has each SCSI port on target ID 0, and each fibre port mapping LUN 0 to LU
// 0.
class TargetIds {
 public:
  explicit TargetIds(Array& array);
};

}  // namespace sim
