// The port options and the name that each controller of a KX330 runs with: sub-page 3E18.
#pragma once

#include "sim/array.h"

namespace sim {

// The values are plain bytes of the page's two images.
class RunningOptions {
 public:
  explicit RunningOptions(Array& array);
};

}  // namespace sim
