// Takes a line of text apart from left to right. White space is that of the "C" locale.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace qelm {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

void skipWhiteSpace(std::string_view& text);

// False, and nothing is taken, when the text does not begin so.
bool takePrefix(std::string_view& text, std::string_view prefix);

// The next word; empty when only white space is left.
std::string_view takeWord(std::string_view& text);

// White space, perhaps a sign, and digits. A number too large for an int gives the nearest int.
std::optional<int> takeDecimal(std::string_view& text);

// A text that is one decimal number, from 0 to `limit` - 1.
std::optional<int> numberBelow(int limit, std::string_view text);

std::vector<std::string_view> wordsOf(std::string_view text);

}  // namespace qelm
