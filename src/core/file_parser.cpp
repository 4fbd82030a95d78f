#include "core/file_parser.h"

#include <algorithm>

#include "core/text.h"

namespace qelm {

Outcome<FileParser> FileParser::createFileParser(const std::string& path, IfMissing ifMissing) {
  File file = openStream(path, "r");
  if (!file && ifMissing == IfMissing::Create) {
    createIfMissing(path);
    file = openStream(path, "r");
  }
  if (!file) return kCannotOpen;
  return FileParser{std::move(file)};
}

bool FileParser::readPhysicalLine(std::string& line, size_t size) {
  line.clear();
  int c = getc_unlocked(file_.get());
  if (c == EOF) return false;
  for (; c != EOF && c != '\n'; c = getc_unlocked(file_.get())) {
    if (line.size() + 1 < size) line += static_cast<char>(c);
  }
  if (line.size() + 1 >= size) overflow_ = true;
  line.resize(textOf(line).size());
  return !readError();
}

bool FileParser::readLine(std::string& line, size_t size) {
  overflow_ = emptyLine_ = false;
  do {
    if (!readPhysicalLine(line, size)) return false;
  } while (line.starts_with('#'));
  emptyLine_ = line.empty();
  return !emptyLine_;
}

Outcome<std::string> FileParser::getLineWithoutSpace(size_t size) {
  int c = getc_unlocked(file_.get());
  if (c == EOF) return kNoData;
  std::string line;
  for (; c != EOF && c != '\n'; c = getc_unlocked(file_.get())) {
    if (c == ' ' && line.ends_with(' ')) continue;
    line += static_cast<char>(c);
    if (c != ' ' && line.size() + 2 >= size) return kInvalidFile;
  }
  return line;
}

Outcome<std::array<std::string, 2>> FileParser::getFields(size_t size) {
  const auto line = getLineWithoutSpace(3 * size);
  if (!line) return line.error();
  std::string_view rest = *line;
  std::array<std::string, 2> fields;
  for (std::string& field : fields) {
    rest = trimLeadingBlanks(rest);
    field = rest.substr(0, rest.find(' '));
    if (!checkCharLen(field, 1, size)) return kInvalidFile;
    rest.remove_prefix(field.size());
  }
  if (!trimLeadingBlanks(rest).empty()) return kInvalidFile;
  return fields;
}

bool FileParser::fieldNameCheck(std::string_view field) {
  return std::ranges::all_of(
      field, [](char c) { return isLetter(c) || isDigit(c) || c == '-' || c == '/' || c == '_'; });
}

}  // namespace qelm
