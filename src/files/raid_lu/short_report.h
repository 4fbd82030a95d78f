// The short form of the configuration report. It is for people: no import accepts it.
#pragma once

#include "unit/unit.h"

namespace qelm {

// The unit is a KX220 or KX330 that has been checked.
Result writeShortReport(Unit& unit, const char* path);

}  // namespace qelm
