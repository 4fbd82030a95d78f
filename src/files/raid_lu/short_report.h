// The short form of the configuration report. It is for people: no import accepts it.
#pragma once

#include "unit/unit.h"

namespace qelm {

// The Level column: a digit, or a letter for three other codes, from the level's low byte.
char levelCharacter(int level);

// The unit is a KX220 or KX330 that has been checked.
Result writeShortReport(Unit& unit, const char* path);

}  // namespace qelm
