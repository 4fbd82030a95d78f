// The clock that the tests link in place of the library's: a pause is noted and moves the time on,
// but takes none. A wait for a descriptor takes as long as it does, unless a test moves the time on
// meanwhile, as a late peer would.
#pragma once

#include <chrono>
#include <vector>

namespace qelm::test {

// The seconds of each pause since the last call.
std::vector<int> takePauses();

// Waits until the library has begun to wait for a descriptor since the last call, then moves the
// time on by so much; a wait whose deadline that passes ends. Any thread may call it. False, and no
// time passes, when `watched` becomes readable first: the library has spoken or hung up instead.
bool passWhileWaiting(std::chrono::milliseconds span, int watched = -1);

}  // namespace qelm::test
