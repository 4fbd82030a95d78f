// Tables that give codes their words, read in either direction.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace qelm {

// Finds a word by its code or a code by its word, searching the caller's table from the front, so
// the first of several equal entries wins.
struct Word {
  int64_t code;
  const char* text;
};
using Words = std::span<const Word>;

inline const char* wordFor(Words words, int64_t code, const char* otherwise) {
  const auto word = std::ranges::find(words, code, &Word::code);
  return word == words.end() ? otherwise : word->text;
}

inline std::optional<int64_t> codeFor(Words words, std::string_view text) {
  // The string_view makes this compare characters rather than pointers, and case counts.
  const auto word = std::ranges::find(words, text, &Word::text);
  return word == words.end() ? std::nullopt : std::optional{word->code};
}

}  // namespace qelm
