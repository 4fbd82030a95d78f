// Online verification and warning reports (page 0x35); prefetch, thresholds, the LAN interface and
// the synchronous rates (page 0x3B).
#pragma once

#include "sim/array.h"

namespace sim {

// The settings are plain bytes of the pages' images. Page 0x3B has an image per controller, and a
// write of prefetch or thresholds goes to both. SCSI ports have boards of type 2.
class SystemSettings {
 public:
  explicit SystemSettings(Array& array);
};

}  // namespace sim
