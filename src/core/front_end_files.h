// The small files under the installation root that only the front end asks about.
#pragma once

#include <string>
#include <string_view>

#include "core/result.h"

namespace qelm {

// A marker counts by being there; kNoRoot, or `missing`.
Result checkMarker(std::string_view file, Result missing);

struct FirstLine {
  std::string text;  // after a failure, the characters before the fault
  Result result;
};

// At most `max` characters. kNoRoot; kCannotOpen, also for a line that is empty, not plain text
// or cannot be read.
FirstLine readFirstLine(std::string_view file, size_t max);

// Whether a line of "check2" is how the version begins; kNoRoot or kRuntimeVersionRefused.
Result checkRuntimeVersion(std::string_view version);

}  // namespace qelm
