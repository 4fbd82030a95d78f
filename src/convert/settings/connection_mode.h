// A host port's connection mode: a code in the records, one bit of option 1 in the KX330's pages.
#pragma once

#include <optional>

namespace qelm {

struct ConnectionMode {
  int code;
  int bit;
};

// The highest bit comes first, because it decides where a page has several set.
inline constexpr ConnectionMode kConnectionModes[] = {
    {16, 0x80}, {24, 0x40}, {4, 0x20}, {2, 0x10}, {1, 0x08}, {0, 0x00},
};

constexpr int connectionModeOf(int option1) {
  for (const auto [code, bit] : kConnectionModes) {
    if (option1 & bit) return code;
  }
  return 0;
}

// Option 1 for a mode; nothing for a code that names none.
constexpr std::optional<int> connectionModeOption(int mode) {
  for (const auto [code, bit] : kConnectionModes) {
    if (code == mode) return bit;
  }
  return std::nullopt;
}

}  // namespace qelm
