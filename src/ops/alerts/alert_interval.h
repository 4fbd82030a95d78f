// The alert interval, kept as the one line of the file "interval.cfg".
#pragma once

#include "core/result.h"

namespace qelm {

// With kInvalidFile the interval is the number that is out of range, or 0 when there is none.
Result readAlertInterval(int& interval);

Result writeAlertInterval(int interval);

}  // namespace qelm
