// Sending the microcode in the working directory to a controller. Each file is cut into blocks,
// which are numbered through the whole set; each block travels behind an affix that describes it.
#pragma once

#include "core/result.h"
#include "unit/unit.h"

namespace qelm {

Outcome<int> getDownloadCount(const Unit& unit);

// Sends block n, which is not negative, to the unit's current controller.
Result download(Unit& unit, int n, int flag);

// Whether a KX110 that runs one revision can take the other; else kMicrocodeRefused.
Result versionCheck(const Revision& current, const Revision& next);

}  // namespace qelm
