#include "files/line_reader.h"

#include <algorithm>

#include "files/report_header.h"

namespace qelm {
namespace {

constexpr size_t kLongestLine = 256;

}  // namespace

std::optional<Line> splitAt(char separator, const std::string& text) {
  const size_t at = text.find(separator);
  if (at == std::string::npos) return std::nullopt;
  return Line{text.substr(0, at == 0 ? 0 : at - 1), text.substr(std::min(at + 2, text.size()))};
}

LineReader::LineReader(Syntax syntax) : items_(syntax != Syntax::Tables) {
  cutter_.delimiterSet(" \n");
  if (syntax == Syntax::ItemsWithApostrophes) cutter_.allowApostrophes();
}

const Outcome<Line>& LineReader::peek(Value value) {
  if (!next_) next_ = readLine(value);
  return *next_;
}

Outcome<Line> LineReader::take(Value value) {
  Outcome<Line> line = peek(value);
  next_.reset();
  return line;
}

bool LineReader::nextIs(std::string_view name) { return peek() && peek()->name == name; }

bool LineReader::takeIf(std::string_view name) { return nextIs(name) && take(); }

Result LineReader::expect(std::string_view name, Result mismatch) {
  const Outcome<Line> line = take();
  if (!line) return line.error();
  return line->name == name ? kSuccess : mismatch;
}

Outcome<Revision> LineReader::takeHeader(std::string_view title, Model model) {
  if (Result rc = expect(title)) return rc;
  Revision revision;
  for (const HeaderLine expected : headerLinesOf(model)) {
    const Outcome<Line> line = take();
    if (!line) return line.error();
    const std::optional<Line> entry = splitAt(':', line->name);
    if (!entry || entry->name != keyOf(expected)) return kImportHeading;
    if (expected == HeaderLine::Revision) revision = std::string_view{entry->value};
  }
  return revision;
}

Outcome<Line> LineReader::readLine(Value value) {
  for (;;) {
    const Outcome<std::string> text = joinWords(value);
    if (!text) return text.error();
    if (text->starts_with('#')) continue;
    Line line = (items_ ? splitAt('=', *text) : std::nullopt).value_or(Line{*text, ""});
    line.quoted = value == Value::Quoted && (*text + ' ').starts_with(line.name + " = ");
    if (!line.name.empty()) return line;
  }
}

Outcome<std::string> LineReader::joinWords(Value value) {
  std::string text;
  for (bool quoteDue = false;;) {
    if (Result rc = cutter_.nextToken()) return rc;
    const std::string& word = cutter_.getToken();
    if (!text.empty() && !(items_ && word.empty())) text += ' ';
    text += word;
    if (text.size() > kLongestLine) return kInvalidFile;

    quoteDue = !quoteDue && value == Value::Quoted && word == "=";  // the quoted text may be "="
    if (cutter_.getCutDelimiter() == '\n') {
      if (quoteDue) return kInvalidFile;
      return text;
    }
    if (quoteDue) cutter_.doubleQuotationStringStart();
  }
}

}  // namespace qelm
