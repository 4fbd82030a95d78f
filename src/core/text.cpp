/*
 * Fills record fields, formats, trims and checks texts. The trimming functions copy nothing: they
 * return views into the caller's text, which must outlive them.
 */
#include "core/text.h"

#include <array>
#include <cstdarg>
#include <cstdio>

namespace qelm {

void copyText(std::span<char> field, std::string_view text) {
  if (field.empty()) return;
  // One byte is held back for the NUL, so a field of 8 bytes takes at most 7 characters.
  const size_t length = text.copy(field.data(), field.size() - 1);
  std::ranges::fill(field.subspan(length), '\0');
}

std::string formatText(const char* format, ...) {
  std::array<char, 256> line;  // most texts fit, and are formatted only once
  va_list arguments;
  va_start(arguments, format);
  const int formatted = std::vsnprintf(line.data(), line.size(), format, arguments);
  va_end(arguments);
  // vsnprintf returns the full length even when it had to cut the text. A negative result means
  // failure and becomes an empty text.
  const auto length = static_cast<size_t>(std::max(formatted, 0));
  if (length < line.size()) return {line.data(), length};

  std::string text(length, '\0');
  // The first pass has used up the argument list, so it must be started anew.
  va_start(arguments, format);
  std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  va_end(arguments);
  return text;
}

std::string_view trimLeadingBlanks(std::string_view text) {
  // For a text of blanks alone the search gives npos, at which substr would throw; the size gives
  // an empty view instead.
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string_view trimTrailingBlanks(std::string_view text) {
  // For blanks alone npos + 1 wraps to 0, which leaves an empty view.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

bool checkNGChar(std::string_view text, std::string_view forbidden) {
  return text.find_first_of(forbidden) == std::string_view::npos;
}

bool checkCharCode(std::string_view text, int lowest, int highest) {
  return std::ranges::all_of(text, [&](signed char c) { return c >= lowest && c <= highest; });
}

bool checkCharLen(std::string_view text, size_t min, size_t max) {
  return text.size() >= min && text.size() <= max;
}

bool checkChar(std::string_view text, size_t min, size_t max, std::string_view forbidden,
               int lowest, int highest) {
  return checkCharLen(text, min, max) && checkCharCode(text, lowest, highest) &&
         checkNGChar(text, forbidden);
}

}  // namespace qelm
