// The clock that the tests link in place of the library's: a pause is noted and moves the time on,
// but takes none.
#pragma once

#include <vector>

namespace qelm::test {

// The seconds of each pause since the last call.
std::vector<int> takePauses();

}  // namespace qelm::test
