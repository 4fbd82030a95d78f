// The pages that hold the SNMP setting files, as plain areas of their bodies.
#pragma once

#include "pages/mode_param.h"

namespace qelm {

// Page 0x3D, of the KX110. Its second area ends two bytes beyond the least size.
struct ModeParam3D : PageView {
  static constexpr int size = 1399;
};

inline constexpr ModePageFactory createModeParam3D = makePage<ModeParam2, ModeParam3D>;

}  // namespace qelm
