// Copies a mode page of the current controller, header included, to and from a file.
#pragma once

#include <string>

#include "unit/unit.h"

namespace qelm {

// Writes whichever known page the array answers with.
Result pageToFile(Unit& unit, PageId id, const std::string& path);

// Sends the page as it was read, with the file laid over its beginning. No check sum is set.
Result fileToPage(Unit& unit, PageId id, const std::string& path);

}  // namespace qelm
