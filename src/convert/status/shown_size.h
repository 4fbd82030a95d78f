// A count of 512-byte blocks as a size to show, cut to one decimal.
#pragma once

#include <cstdint>

#include <qelm/unit_information.h>

namespace qelm {

struct ShownSize {
  KXByteUnit unit;
  int whole;
  int tenths;
};

// Any `wanted` but megabytes and gigabytes asks for the unit that fits.
constexpr ShownSize shownSizeOf(uint64_t blocks, int wanted) {
  constexpr uint64_t kMegabyte = 2048;
  constexpr uint64_t kGigabyte = 1024 * kMegabyte;
  blocks %= kGigabyte << 32;  // what lies beyond 32 bits of gigabytes is dropped

  const bool small = wanted == QELM_MEGABYTES || (wanted != QELM_GIGABYTES && blocks < kGigabyte);
  const uint64_t perUnit = small ? kMegabyte : kGigabyte;
  return {.unit = small ? QELM_MEGABYTES : QELM_GIGABYTES,
          .whole = static_cast<int>(blocks / perUnit),
          .tenths = static_cast<int>(blocks % perUnit * 10 / perUnit)};
}

}  // namespace qelm
