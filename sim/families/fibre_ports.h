// The fibre-channel ports and the hosts that they admit: the later areas of page 0x38 (KX220), or
// sub-page 3E14 (KX330), 3E2E (in 128-LU mode) or 3E83 (KX440).
#pragma once

#include "sim/array.h"

namespace sim {

// The settings are plain bytes of the page's image. Port n, counted through both controllers in the
// page's order, has the node name 50:00:00:00:00:00:00:0n and the port name
// 50:00:00:00:00:00:01:0n.
class FibrePorts {
 public:
  explicit FibrePorts(Array& array);
};

}  // namespace sim
