// What several functions of the storage family demand of a unit.
#pragma once

#include "api/frame.h"

namespace qelm {

// Unlike kFromKX330, it checks a KX220 before it turns it away.
inline constexpr Gate kCheckedThenFromKX330{.since = "x5x0"};

}  // namespace qelm
