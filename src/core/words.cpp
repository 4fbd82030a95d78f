/*
 * Takes words and numbers off the front of a text. The functions that get the view by reference
 * shorten it as they go, while wordsOf() consumes its own copy. Returned views point into the
 * caller's characters, which must outlive them.
 */
#include "core/words.h"

#include <algorithm>
#include <climits>

#include "core/numbers.h"

namespace qelm {
namespace {

// An `end` of npos takes all that is left, so the result of a search can be passed unchecked.
std::string_view takeUpTo(std::string_view& text, size_t end) {
  const std::string_view taken = text.substr(0, end);
  text.remove_prefix(taken.size());
  return taken;
}

}  // namespace

void skipWhiteSpace(std::string_view& text) { takeUpTo(text, text.find_first_not_of(kWhiteSpace)); }

bool takePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::string_view takeWord(std::string_view& text) {
  skipWhiteSpace(text);
  return takeUpTo(text, text.find_first_of(kWhiteSpace));
}

std::optional<int> takeDecimal(std::string_view& text) {
  skipWhiteSpace(text);
  const size_t sign = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
  const size_t end = std::min(text.find_first_not_of("0123456789", sign), text.size());
  // Without digits a sign stays in the text, but the white space before it is already gone.
  if (end == sign) return std::nullopt;
  const std::string_view number = takeUpTo(text, end);
  // The sign picks the limit when there is no value: "-99999999999" gives INT_MIN.
  return parseNumberLine(number).value_or(number.starts_with('-') ? INT_MIN : INT_MAX);
}

std::optional<int> numberBelow(int limit, std::string_view text) {
  const std::optional<int> number = parseNumberLine(text);
  return number && inRange(*number, 0, limit - 1) ? number : std::nullopt;
}

std::vector<std::string_view> wordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  // takeWord() returns an empty word only when the text is used up.
  for (std::string_view word; !(word = takeWord(text)).empty();) words.push_back(word);
  return words;
}

}  // namespace qelm
