/*
 * Converts between sizes in a unit and counts of 512-byte blocks, and reads sizes from text. The
 * unit is an index into the table of factors, so both conversions check it before they use it.
 */
#include "core/sizes.h"

#include "core/numbers.h"
#include "core/text.h"

namespace qelm {
namespace {

// The order must follow SizeUnit.
constexpr uint32_t kBlocksPerUnit[] = {1, 2, 2 * 1024, 2 * 1024 * 1024};

bool isUnit(int unit) { return inRange(unit, kBlocks, kGigabytes); }

}  // namespace

std::optional<uint32_t> __sizetoblocks(int unit, uint32_t size) {
  // Dividing the limit keeps the product from wrapping: a gigabyte is 2097152 blocks, so 2047
  // passes and 2048 is refused.
  if (!isUnit(unit) || size > UINT32_MAX / kBlocksPerUnit[unit]) return std::nullopt;
  return size * kBlocksPerUnit[unit];
}

std::optional<uint32_t> __blockstosize(int unit, uint32_t blocks) {
  if (!isUnit(unit) || blocks == 0) return std::nullopt;
  // This rounds down: 3 blocks give 1 KB, and 1 block gives 0 KB.
  return blocks / kBlocksPerUnit[unit];
}

std::optional<Size> __str2size(std::string_view text) {
  const auto value = takeNumber<uint32_t>(text);
  if (!value || text.size() > 1) return std::nullopt;
  if (text.empty()) return Size{kBlocks, *value};
  switch (toLowerCase(text[0])) {
    case 'k': return Size{kKilobytes, *value};
    case 'm': return Size{kMegabytes, *value};
    case 'g': return Size{kGigabytes, *value};
    default: return std::nullopt;
  }
}

std::optional<uint32_t> __str2blocks(std::string_view text) {
  const auto size = __str2size(text);
  if (!size || (size->value == 0 && size->unit != kBlocks)) return std::nullopt;
  return __sizetoblocks(size->unit, size->value);
}

}  // namespace qelm
