// Takes the fields of a table's line, from left to right.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/numbers.h"
#include "core/words.h"

namespace qelm::raid_lu {

// A decimal field: its values, and the most characters that it may have.
struct Column {
  int lowest;
  int highest;
  size_t width;
};

// One field that is missing or out of range spoils the line, so it is enough to ask good() at the
// end. White space may stand before a number or a word, but need not.
class Fields {
 public:
  explicit Fields(std::string_view line) : rest_(line) {}

  bool good() const { return good_; }
  void require(bool condition) { good_ = good_ && condition; }

  template <class T>
  T require(std::optional<T> value) {
    require(value.has_value());
    return value.value_or(T{});
  }

  void skipSpace() { skipWhiteSpace(rest_); }

  void literal(std::string_view text) {
    require(rest_.starts_with(text));
    if (good_) rest_.remove_prefix(text.size());
  }

  // Surplus digits are refused, and never taken for the next field.
  int number(const Column& column) {
    skipSpace();
    const std::string_view text = take(rest_.find_first_not_of("0123456789", 1));
    const int value = require(parseNumberLine(text));
    require(text.size() <= column.width && inRange(value, column.lowest, column.highest));
    return value;
  }

  std::string_view word() {
    skipSpace();
    require(!rest_.empty());
    return take(rest_.find_first_of(kWhiteSpace));
  }

  std::vector<std::string_view> remainingWords() { return wordsOf(take(rest_.size())); }

 private:
  std::string_view take(size_t length) {
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  std::string_view rest_;
  bool good_ = true;
};

}  // namespace qelm::raid_lu
