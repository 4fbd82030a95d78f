// Copies the SNMP agent's two setting files between the host and an array.
#pragma once

#include <array>
#include <string>

#include "core/result.h"
#include "unit/unit.h"

namespace qelm {

// The paths of the first file and the second; an empty one is left out.
using SnmpFiles = std::array<std::string, 2>;

// Both check their paths first, and then the array, which need not have been contacted yet.
Result setSnmpConfig(Unit& unit, const SnmpFiles& files);
Result outputSnmpConfig(Unit& unit, const SnmpFiles& files);

}  // namespace qelm
