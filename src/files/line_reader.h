// Reads a report back, in logical lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "core/revision.h"
#include "core/token_cutter.h"

namespace qelm {

// The words of one line of the file, joined by single blanks. A quoted text keeps its blanks and
// loses its quotes.
struct Line {
  std::string name;     // what stands before " = "; the whole line when it is no item
  std::string value;    // what stands behind it
  bool quoted = false;  // it was read for a quoted value, and has one
};

// The character on either side of the separator is taken for a blank, whatever it is.
std::optional<Line> splitAt(char separator, const std::string& text);

// Empty lines and comments ("#") are skipped, though the rules for quotes and length hold in them.
class LineReader {
 public:
  enum class Syntax {
    Tables,               // no line is an item, and blanks at a line's end count as one
    Items,                // "name = value"; blanks at a line's end do not count
    ItemsWithApostrophes  // the same, and a quoted text may hold an apostrophe
  };
  enum class Value { Any, Quoted };  // what must follow a "=" in the lines not read yet

  explicit LineReader(Syntax syntax);

  Result open(const std::string& path) { return cutter_.fileOpen(path); }  // kCannotOpen

  // The next line; peek() leaves it to be read again. kFileIoError, or kInvalidFile at the end of
  // the file and for a line that lacks its newline, is too long or breaks the rules for quotes.
  const Outcome<Line>& peek(Value value = Value::Any);
  Outcome<Line> take(Value value = Value::Any);
  void skip() { next_.reset(); }  // past the line that peek() gave

  // After a failed read: whether the file gave out, as opposed to holding a bad line.
  bool isExhausted() const { return cutter_.isExhausted(); }

  // Whether the next line can be read and has this name; if so, takeIf() takes it.
  bool nextIs(std::string_view name);
  bool takeIf(std::string_view name);

  // Takes a line that must have this name. The code of a failed read, or else `mismatch`.
  Result expect(std::string_view name, Result mismatch = kImportHeading);

  // Takes the title and the model's header lines, and gives the revision that they name. No value
  // is checked: the file may come from another array. kImportHeading, or a failed read's code.
  Outcome<Revision> takeHeader(std::string_view title, Model model);

 private:
  Outcome<Line> readLine(Value value);
  Outcome<std::string> joinWords(Value value);

  TokenCutter cutter_;
  bool items_;
  std::optional<Outcome<Line>> next_;
};

}  // namespace qelm
