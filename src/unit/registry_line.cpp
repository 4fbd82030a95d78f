#include "unit/registry_line.h"

#include <algorithm>
#include <span>

#include "core/text.h"

namespace qelm {
namespace {

struct Keyword {
  std::string_view text;
  int value;
};

constexpr Keyword kConnections[] = {
    {"LAN", QELM_CONNECT_LAN}, {"RS", QELM_CONNECT_RS232C}, {"SCSI", QELM_CONNECT_SCSI}};
constexpr Keyword kModels[] = {
    {"KX110", QELM_KX110}, {"KX220", QELM_KX220}, {"KX330", QELM_KX330}, {"KX440", QELM_KX440}};
constexpr Keyword kConfigurations[] = {{"SINGLE", QELM_SINGLE}, {"DUAL", QELM_DUAL}};
constexpr Keyword kAlerts[] = {{"ON", 1}, {"OFF", 0}};

constexpr char kSeparator = ';';
constexpr char kEscape = '\\';  // only before a separator; else an ordinary character

// The fields in the order of the line, for the reader and the writer alike.
bool walkFields(auto& record, auto& line) {
  return line.text(record.unit_name) && line.text(record.group_name) &&
         line.keyword(record.connect_type, kConnections) && line.keyword(record.kx_type, kModels) &&
         line.keyword(record.unit_conf, kConfigurations) && line.keyword(record.alert, kAlerts) &&
         line.text(record.ctl0) && line.text(record.ctl1);
}

class LineReader {
 public:
  explicit LineReader(std::string_view line) : rest_(line) {}

  // Into a field that is all NUL.
  bool text(std::span<char> field) {
    const std::string_view escaped = nextField();
    size_t length = 0;
    for (size_t i = 0; i < escaped.size(); ++i) {
      if (escaped[i] == kEscape && escaped.substr(i + 1).starts_with(kSeparator)) continue;
      if (length + 1 == field.size()) return false;
      field[length++] = escaped[i];
    }
    return true;
  }

  template <class T>
  bool keyword(T& value, std::span<const Keyword> keywords) {
    const auto found = std::ranges::find(keywords, nextField(), &Keyword::text);
    if (found == keywords.end()) return false;
    value = static_cast<T>(found->value);
    return true;
  }

 private:
  std::string_view nextField() {
    size_t end = rest_.find(kSeparator);
    while (end != std::string_view::npos && end > 0 && rest_[end - 1] == kEscape) {
      end = rest_.find(kSeparator, end + 1);
    }
    const std::string_view field = rest_.substr(0, end);
    rest_.remove_prefix(std::min(field.size() + 1, rest_.size()));
    return trimTrailingBlanks(trimLeadingBlanks(field));
  }

  std::string_view rest_;
};

class LineWriter {
 public:
  bool text(std::span<const char> field) {
    if (fields_++ > 0) line_.append({kSeparator, ' '});
    for (const char c : textOf(field)) {
      if (c == kSeparator) line_ += kEscape;
      line_ += c;
    }
    return true;
  }

  bool keyword(int value, std::span<const Keyword> keywords) {
    const auto found = std::ranges::find(keywords, value, &Keyword::value);
    return text(found == keywords.end() ? std::string_view{"?"} : found->text);
  }

  const std::string& getLine() const { return line_; }

 private:
  std::string line_;
  int fields_ = 0;
};

}  // namespace

std::optional<UnitParam> parseLine(std::string_view line) {
  UnitParam record{};
  LineReader reader{line};
  if (!walkFields(record, reader)) return std::nullopt;
  return record;
}

std::string formatLine(const UnitParam& record) {
  LineWriter writer;
  walkFields(record, writer);
  return writer.getLine();
}

bool survivesRewrite(const UnitParam& record) {
  const std::string line = formatLine(record);
  if (line.starts_with('#') || line.find('\n') != std::string::npos) return false;
  const auto read = parseLine(std::string_view{line}.substr(0, kRegistryLineSize - 1));
  return read && isSameConnection(*read, record) && read->alert == record.alert &&
         textOf(read->unit_name) == textOf(record.unit_name) &&
         textOf(read->group_name) == textOf(record.group_name);
}

bool isSameConnection(const UnitParam& a, const UnitParam& b) {
  return a.connect_type == b.connect_type && a.kx_type == b.kx_type && a.unit_conf == b.unit_conf &&
         textOf(a.ctl0) == textOf(b.ctl0) && textOf(a.ctl1) == textOf(b.ctl1);
}

}  // namespace qelm
