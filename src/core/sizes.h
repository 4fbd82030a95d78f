// Sizes in KB, MB and GB, and the 512-byte blocks that the arrays count in.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qelm {

enum SizeUnit : int { kBlocks, kKilobytes, kMegabytes, kGigabytes };

struct Size {
  int unit;  // a SizeUnit
  uint32_t value;
  bool operator==(const Size&) const = default;
};

// Each gives nothing for an unknown unit, and for a result beyond 32 bits.
std::optional<uint32_t> __sizetoblocks(int unit, uint32_t size);
std::optional<uint32_t> __blockstosize(int unit, uint32_t blocks);  // refuses 0 blocks

// A decimal number, with or without one of the letters K, M and G behind it.
std::optional<Size> __str2size(std::string_view text);
std::optional<uint32_t> __str2blocks(std::string_view text);  // refuses 0 with a letter

}  // namespace qelm
