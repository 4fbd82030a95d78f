#include "core/front_end_files.h"

#include <cstdio>

#include "core/file_parser.h"
#include "core/installation.h"
#include "core/text.h"

namespace qelm {

Result checkMarker(std::string_view file, Result missing) {
  const auto path = createFullName(file);
  if (!path) return path.error();
  return canOpen(*path) ? kSuccess : missing;
}

FirstLine readFirstLine(std::string_view file, size_t max) {
  const auto path = createFullName(file);
  if (!path) return {"", path.error()};
  const File stream = openStream(*path, "rb");
  if (!stream) return {"", kCannotOpen};

  // Nothing beyond the line is read, however large the file or `max`.
  FirstLine first{"", kCannotOpen};
  for (int c = 0; first.text.size() < max && (c = std::getc(stream.get())) != EOF && c != '\n';) {
    if (!isPlainChar(static_cast<char>(c))) return first;
    first.text += static_cast<char>(c);
  }
  if (!std::ferror(stream.get()) && !first.text.empty()) first.result = kSuccess;
  return first;
}

Result checkRuntimeVersion(std::string_view version) {
  constexpr size_t kLineSize = 200;
  const auto path = createFullName("check2");
  if (!path) return path.error();
  auto accepted = FileParser::createFileParser(*path);
  for (std::string prefix; accepted && accepted->readLine(prefix, kLineSize);) {
    if (version.starts_with(prefix)) return kSuccess;
  }
  return kRuntimeVersionRefused;
}

}  // namespace qelm
