// The file is a plain sequence of records: a unit name, NUL, its text, NUL.
#include "ops/alerts/mail_append.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/files.h"
#include "core/installation.h"
#include "core/text.h"

namespace qelm {
namespace {

constexpr std::string_view kAppendFile = "mailinf";
constexpr size_t kMaxName = 16;
constexpr size_t kMaxText = QELM_MAIL_APPEND_SIZE - 1;

struct Record {
  std::string unit;
  std::string text;
};
using Table = std::vector<Record>;

Outcome<Table> parse(std::string_view rest) {
  Table table;
  while (true) {
    const std::string_view unit = textOf(rest);
    if (unit.size() > kMaxName) return kAppendInvalid;
    if (!isTerminated(rest)) return table;  // a name that is cut off is dropped
    rest.remove_prefix(unit.size() + 1);

    const std::string_view text = textOf(rest);
    if (!isTerminated(rest) || !checkCharLen(text, 1, kMaxText)) return kAppendInvalid;
    rest.remove_prefix(text.size() + 1);
    table.push_back({std::string{unit}, std::string{text}});
  }
}

Outcome<Table> readConfigFile() {
  const auto path = createFullName(kAppendFile);
  if (!path) return path.error();
  createIfMissing(*path);
  const auto content = readFile(*path);
  return content ? parse(*content) : kAppendIoError;
}

// A record without a text is left out, which is how a text is deleted.
Result writeConfigFile(const Table& table) {
  const auto path = createFullName(kAppendFile);
  if (!path) return path.error();
  std::string content;
  for (const auto& [unit, text] : table) {
    if (!text.empty()) content += unit + '\0' + text + '\0';
  }
  return replaceFile(*path, content) ? kAppendIoError : kSuccess;
}

Result store(std::string_view unit, std::string_view text) {
  auto table = readConfigFile();
  if (!table) return table.error();
  const auto record = std::ranges::find(*table, unit, &Record::unit);
  if (record != table->end()) {
    record->text = text;
  } else {
    table->push_back({std::string{unit}, std::string{text}});
  }
  return writeConfigFile(*table);
}

}  // namespace

Outcome<std::string> getMailAppendInfo(std::string_view unit) {
  const auto table = readConfigFile();
  if (!table) return table.error();
  const auto record = std::ranges::find(*table, unit, &Record::unit);
  return record != table->end() ? record->text : std::string{};
}

Result setMailAppendInfo(std::string_view unit, std::string_view text) {
  if (text.size() > kMaxText) return kAppendTooLong;
  if (unit.size() > kMaxName) return kInvalidArgument;
  return store(unit, text);
}

Result deleteMailAppendInfo(std::string_view unit) {
  return unit.empty() ? kInvalidArgument : store(unit, "");
}

Result printMailAppendInfo() {
  const auto table = readConfigFile();
  if (!table) return table.error();
  for (const auto& [unit, text] : *table) std::printf("%20s: %s\n", unit.c_str(), text.c_str());
  return kSuccess;
}

}  // namespace qelm
