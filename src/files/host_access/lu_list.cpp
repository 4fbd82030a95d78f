/*
 * Turns bitmaps of logical units into lists such as "0-3,5" and back. Both directions share byteOf
 * and maskOf, so they agree on the bit order. Parsing collects its marks in a local array and
 * copies them out at the end.
 */
#include "files/host_access/lu_list.h"

#include <algorithm>
#include <array>

#include "core/numbers.h"
#include "core/text.h"
#include "core/words.h"

namespace qelm {
namespace {

constexpr int kBitmapLus = 8 * LuBitmap::extent;

// It starts at 0, which makes parseLunBitmap refuse every number until setg_maxLU has been called
// on the same thread.
thread_local int g_maxLU = 0;

constexpr size_t byteOf(int lu) { return static_cast<size_t>(lu / 8); }
// LU 13 lies in byte 1 under the mask 0x80 >> 5, which is 0x04.
constexpr uint8_t maskOf(int lu) { return static_cast<uint8_t>(0x80 >> lu % 8); }

std::optional<int> takeLu(std::string_view& text, int maxLU) {
  const std::optional<uint16_t> lu = takeNumber<uint16_t>(text);
  // The smaller limit wins: even if the array has more LUs, a number above 511 would mark a byte
  // outside the bitmap.
  if (!lu || *lu >= std::min(maxLU, kBitmapLus)) return std::nullopt;
  return *lu;
}

}  // namespace

std::vector<std::string> luListItems(std::span<const uint8_t, 64> bitmap) {
  const auto has = [&](int lu) {
    // The bound is needed for the look-ahead, which asks for LU 512 when a run reaches the end.
    return lu < kBitmapLus && (bitmap[byteOf(lu)] & maskOf(lu)) != 0;
  };
  std::vector<std::string> items;
  for (int lu = 0; lu < kBitmapLus; ++lu) {
    if (!has(lu)) continue;
    const int first = lu;
    while (has(lu + 1)) ++lu;
    items.push_back(lu == first ? formatText("%d", lu) : formatText("%d-%d", first, lu));
  }
  return items;
}

Result parseLuList(LuBitmap bitmap, std::string_view list, int maxLU) {
  std::array<uint8_t, LuBitmap::extent> marks{};
  do {
    const std::optional<int> first = takeLu(list, maxLU);
    // A single number is a range of one. "0-3,5" marks 0 to 3, then 5, and gives 0xF4 in the first
    // byte.
    const std::optional<int> last = takePrefix(list, "-") ? takeLu(list, maxLU) : first;
    if (!first || !last || *first > *last) return kInvalidFile;
    for (int lu = *first; lu <= *last; ++lu) marks[byteOf(lu)] |= maskOf(lu);
  } while (takePrefix(list, ","));
  if (!list.empty()) return kInvalidFile;
  std::ranges::copy(marks, bitmap.begin());
  return kSuccess;
}

void setg_maxLU(int maxLU) { g_maxLU = maxLU; }

Result parseLunBitmap(LuBitmap bitmap, std::string_view word) {
  constexpr size_t kKeyLength = 4;
  // The list must have at least one character behind the key.
  if (word.size() <= kKeyLength) return kInvalidFile;
  return parseLuList(bitmap, word.substr(kKeyLength), g_maxLU);
}

}  // namespace qelm
