// A controller's automatic dump, and copies of its memory.
#pragma once

#include <string>

#include <qelm/traces.h>

#include "core/result.h"
#include "unit/unit.h"

namespace qelm {

Result getAutoDump(Unit& unit, int ctl, AutoDump& dump);
Result outputAutoDump(Unit& unit, int ctl, const std::string& path);

// Copies a memory area of the current controller, a KX330's.
Result outputMemoryArea(Unit& unit, int area, const std::string& path);

}  // namespace qelm
