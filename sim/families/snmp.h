// The setting files of the SNMP agent, on sub-page 3E/06.
#pragma once

#include "sim/array.h"

namespace sim {

// The files are plain bytes of the page's image: 4096 at offset 16, and 255 at offset 4112.
class Snmp {
 public:
  explicit Snmp(Array& array);
};

}  // namespace sim
