// Texts: the fixed-size fields of records, formatting, and character checks. No locale is used.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

namespace qelm {

// The text in a record's field, which may lack its NUL.
inline std::string_view textOf(std::span<const char> field) {
  return {field.begin(), std::ranges::find(field, '\0')};
}

inline bool isTerminated(std::span<const char> field) {
  return textOf(field).size() < field.size();
}

// For an argument that a caller may leave out.
constexpr const char* textOrEmpty(const char* text) { return text ? text : ""; }

// Stores as much of a text as fits before the field's last byte, and fills the rest with NUL.
void copyText(std::span<char> field, std::string_view text);

// For a buffer whose size only the caller knows: nothing is written behind the text's NUL.
inline void putText(char* out, std::string_view text) { copyText({out, text.size() + 1}, text); }

// printf into a string. Not for floating-point numbers, which would follow the process's locale.
[[gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);

std::string_view trimLeadingBlanks(std::string_view text);
std::string_view trimTrailingBlanks(std::string_view text);

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr char toLowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

constexpr bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, toLowerCase, toLowerCase);
}

// The characters that settings files may hold: printable ASCII without the tilde.
constexpr bool isPlainChar(char c) { return c >= ' ' && c <= '}'; }

// Checks of names that a user supplies; true means accepted. Bytes above 0x7F count as negative.
bool checkNGChar(std::string_view text, std::string_view forbidden);
bool checkCharCode(std::string_view text, int lowest, int highest);
bool checkCharLen(std::string_view text, size_t min, size_t max);
bool checkChar(std::string_view text, size_t min, size_t max, std::string_view forbidden,
               int lowest, int highest);

}  // namespace qelm
