#include "core/front_end_files.h"

#include <algorithm>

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
  const auto head = readInstallationFile(file, kCannotOpen, max);
  if (!head) return {"", head.error()};
  const auto end = std::ranges::find_if_not(*head, isPlainChar);
  const bool whole = end == head->end() || *end == '\n';
  return {{head->begin(), end}, whole && end != head->begin() ? kSuccess : kCannotOpen};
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
