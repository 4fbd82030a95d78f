// The pages that hold the SNMP setting files, as plain areas of their bodies.
#pragma once

#include <array>

#include "pages/mode_param.h"

namespace qelm {

struct SnmpArea {
  int offset;
  int length;
};
using SnmpAreas = std::array<SnmpArea, 2>;  // of the first file and of the second

// Page 0x3D, of the KX110. The first file's area ends two bytes beyond the least size.
struct ModeParam3D : PageView {
  static constexpr int size = 1399;
  static constexpr SnmpAreas snmpAreas{{{261, 1140}, {4, 255}}};
};

// Sub-page 0x06. The array takes its table of coupled logical units through the same bytes.
struct ModeParam3E06 : PageView {
  static constexpr int size = 4372;
  static constexpr SnmpAreas snmpAreas{{{16, 4096}, {4112, 255}}};
};

inline constexpr ModePageFactory createModeParam3D = makePage<ModeParam2, ModeParam3D>;
inline constexpr ModePageFactory createModeParam3E06 = makePage<ModeParam2, ModeParam3E06>;

}  // namespace qelm
