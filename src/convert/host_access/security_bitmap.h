// The bitmap of the logical units that a host may reach, a bit for each.
#pragma once

#include <algorithm>
#include <functional>

#include "core/bytes.h"

namespace qelm {

// Whether it names no logical unit that the array cannot have.
inline bool checkSecurityBitmap(ByteSpan bitmap, int maxLU) {
  const ByteSpan beyond = bitmap.subspan(std::min(static_cast<size_t>(maxLU / 8), bitmap.size()));
  return std::ranges::all_of(beyond, std::logical_not{});
}

}  // namespace qelm
