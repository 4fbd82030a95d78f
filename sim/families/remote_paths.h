// The link of a KX330 or KX440 to a partner array: requests on sub-page 3E24, its state on 3E25.
#pragma once

#include "sim/array.h"

namespace sim {

// The state is plain bytes of the image of 3E25. A path that is registered works at once.
class RemotePaths {
 public:
  explicit RemotePaths(Array& array);
};

}  // namespace sim
