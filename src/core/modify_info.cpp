#include "core/modify_info.h"

#include <algorithm>

#include "core/file_parser.h"
#include "core/installation.h"
#include "core/text.h"

namespace qelm {
namespace {

constexpr size_t kLineSize = 1025;

// The next line that is not empty; false at the end of the file, and at an over-long line.
bool readModifyLine(FileParser& parser, std::string& line) {
  while (!parser.readLine(line, kLineSize)) {
    if (!parser.emptyLine() || parser.overflow()) return false;
  }
  return !parser.overflow();
}

Outcome<std::string> readModifyItem(const std::string& line, size_t size) {
  std::string value = line.substr(line.find('=') + 1);
  if (value.empty() || value.size() >= size || !std::ranges::all_of(value, isPlainChar)) {
    return kInvalidFile;
  }
  return value;
}

Outcome<std::string> readModifyFile(FileParser& parser, std::string_view key, size_t size) {
  const std::string prefix = std::string{key} + '=';
  Outcome<std::string> value = kNoSuchKey;
  for (std::string line; readModifyLine(parser, line);) {
    if (!line.starts_with(prefix)) continue;
    if (value) return kInvalidFile;
    value = readModifyItem(line, size);
    if (!value) return value;
  }
  if (!parser.checkEOF() || parser.overflow()) return kInvalidFile;
  return value;
}

}  // namespace

Outcome<std::string> ModifyInfoConverter::getModifyInfo(std::string_view file, std::string_view key,
                                                        size_t size) {
  const auto path = createFullName(file);
  if (!path) return path.error();
  auto parser = FileParser::createFileParser(*path);
  if (!parser) return parser.error();
  return readModifyFile(*parser, key, size);
}

std::map<std::string, std::string> ModifyInfoConverter::getLabels(std::span<const std::string> keys,
                                                                  size_t size) {
  std::map<std::string, std::string> labels;
  for (const std::string& key : keys) {
    const auto label = getModifyInfo(kModifyFile, key, size);
    if (label.error() == kNoSuchKey) continue;
    if (!label) return {};
    if (FileParser::fieldNameCheck(key) && FileParser::fieldNameCheck(*label)) labels[key] = *label;
  }
  return labels;
}

}  // namespace qelm
