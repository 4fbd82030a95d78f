// The online system parameters and the tuning of a KX440: sub-pages 3E39, 3E3A and 3E3B.
#pragma once

#include "sim/array.h"

namespace sim {

// The values are plain bytes of the pages' images, and every default is 0. A reserved buffer size
// takes effect at a reboot.
class Tuning {
 public:
  explicit Tuning(Array& array);
};

}  // namespace sim
