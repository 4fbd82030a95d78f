// Lists of logical units such as "0-3,5", and the bitmaps that they stand for.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace qelm {

// Logical unit n is bit 7 - n % 8 of byte n / 8.
using LuBitmap = std::span<uint8_t, 64>;

// The items of a bitmap's list, in rising order.
std::vector<std::string> luListItems(std::span<const uint8_t, 64> bitmap);

// Replaces the bitmap by a list whose numbers are all below `maxLU`. Any other text gives
// kInvalidFile and leaves the bitmap alone.
Result parseLuList(LuBitmap bitmap, std::string_view list, int maxLU);

// The same for a word such as "LUN=0-3,5", whose first four characters are not looked at. Its limit
// is the one that this thread set last.
void setg_maxLU(int maxLU);
Result parseLunBitmap(LuBitmap bitmap, std::string_view word);

}  // namespace qelm
