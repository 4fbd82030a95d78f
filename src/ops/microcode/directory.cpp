#include "ops/microcode/directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/files.h"
#include "core/installation.h"
#include "core/text.h"
#include "ops/microcode/microcode_set.h"

namespace qelm {
namespace {

bool isAbsent(const std::string& path) {
  return ::access(path.c_str(), F_OK) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

}  // namespace

Outcome<MicrocodeDirectory> MicrocodeDirectory::working() {
  const auto path = createFullName("micro");
  if (!path) return kInvalidArgument;
  return MicrocodeDirectory{*path, false};
}

Result MicrocodeDirectory::create() const {
  return directoryCheck(path_) ? kSuccess : kNoWorkingDirectory;
}

bool MicrocodeDirectory::lacks(std::string_view name) const {
  std::string lowered{name};
  std::ranges::transform(lowered, lowered.begin(), toLowerCase);
  return isAbsent(pathOf(name)) && (!eitherCase_ || isAbsent(pathOf(lowered)));
}

std::optional<int64_t> MicrocodeDirectory::sizeOf(std::string_view name) const {
  struct stat status {};
  if (::stat(pathOf(name).c_str(), &status) != 0) return std::nullopt;
  return status.st_size;
}

Outcome<std::string> MicrocodeDirectory::read(std::string_view name, int64_t offset,
                                              size_t limit) const {
  const File file = eitherCase_ ? cfopen(pathOf(name), "rb") : openStream(pathOf(name), "rb");
  if (!file) return kCannotOpen;
  auto content = readAt(file, offset, limit);
  if (!content) return kCannotOpen;
  return content;
}

Outcome<Revision> MicrocodeDirectory::getRevision() const {
  constexpr int kRevisionOffset = 16;
  const auto text = read(kRevisionFile, kRevisionOffset, Revision::kLength);
  if (!text) return text.error();
  if (text->size() < Revision::kLength) return kInvalidFile;
  return Revision{*text};
}

Result MicrocodeDirectory::fileConcat(const MicrocodeDirectory& source, std::string_view from,
                                      std::string_view to) const {
  const auto content = source.read(from);
  if (!content) return content.error();
  FileCreate target;
  if (Result rc = target.fileOpen(pathOf(to), "ab")) return rc;
  target.print(*content);
  return target.fileClose();
}

Result MicrocodeDirectory::fileClear(std::string_view name) const {
  return lacks(name) || ::unlink(pathOf(name).c_str()) == 0 ? kSuccess : kFileIoError;
}

}  // namespace qelm
