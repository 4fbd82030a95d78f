// The command devices of a KX330 or KX440: sub-page 3E20.
#pragma once

#include "sim/array.h"

namespace sim {

// The entries are plain bytes of the page's image; the mode of a write is not kept.
class CommandDevices {
 public:
  explicit CommandDevices(Array& array);
};

}  // namespace sim
