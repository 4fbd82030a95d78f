// Turning a trace file into text. It knows nothing of units or pages.
#pragma once

#include <string>
#include <string_view>

#include "core/result.h"

namespace qelm {

// A trace file that does not begin with this is little-endian.
inline constexpr std::string_view kBigEndianMark = "KX220TRACE";

// Writes the entries of a trace, oldest first; `kind` is 1 to 13. kProtocolError for another kind
// or a damaged trace, kCannotOpen when the input cannot be read or the output created, kSystemError
// when the output cannot be written.
Result Trace_file_generator(const std::string& input, const std::string& output, int kind);

}  // namespace qelm
