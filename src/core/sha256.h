// SHA-256, after FIPS 180-4.
#pragma once

#include <array>
#include <cstdint>

#include "core/bytes.h"

namespace qelm {

using Sha256Digest = std::array<uint8_t, 32>;

Sha256Digest sha256(ByteSpan message);

}  // namespace qelm
