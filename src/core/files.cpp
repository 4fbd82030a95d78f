#include "core/files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <filesystem>

#include "core/posix.h"
#include "core/text.h"

namespace qelm {
namespace {

constexpr mode_t kNewFileMode = 0666;  // before the process's mask
constexpr mode_t kNewDirectoryMode = 0777;
constexpr mode_t kPermissionBits = 07777;

Descriptor createExclusively(const std::string& path, mode_t mode) {
  return Descriptor{
      resumed([&] { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode); })};
}

// Where a path leads, also when the last link names a file that does not exist yet.
std::string followLinks(std::filesystem::path path) {
  constexpr int kMaxLinks = 40;
  for (int i = 0; i < kMaxLinks; ++i) {
    std::error_code notALink;
    const std::filesystem::path target = std::filesystem::read_symlink(path, notALink);
    if (notALink) break;
    path = path.parent_path() / target;
  }
  return path;
}

// The file beside a target that becomes the target, or else disappears.
class Replacement {
 public:
  Replacement(std::string target, mode_t mode) : target_(std::move(target)) {
    constexpr int kMaxNames = 100;  // a crashed process may have left its file behind
    for (int i = 0; i < kMaxNames; ++i) {
      path_ = formatText("%s.new%d-%d", target_.c_str(), static_cast<int>(::getpid()), i);
      file_ = createExclusively(path_, mode);
      if (file_ || errno != EEXIST) break;
    }
    pending_ = static_cast<bool>(file_);
  }
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;
  ~Replacement() {
    if (pending_) ::unlink(path_.c_str());
  }

  explicit operator bool() const { return pending_; }

  bool inherit(const struct stat& old) {
    // Only a privileged process may give a file away; others keep at least the group if they can.
    [[maybe_unused]] const bool owned = ::fchown(file_.get(), old.st_uid, old.st_gid) == 0 ||
                                        ::fchown(file_.get(), ::geteuid(), old.st_gid) == 0;
    return ::fchmod(file_.get(), old.st_mode & kPermissionBits) == 0;
  }

  bool commit(std::string_view content) {
    while (!content.empty()) {
      const ssize_t n =
          resumed([&] { return ::write(file_.get(), content.data(), content.size()); });
      if (n <= 0) return false;
      content.remove_prefix(static_cast<size_t>(n));
    }
    if (resumed([&] { return ::fsync(file_.get()); }) != 0 || !file_.close()) return false;
    pending_ = std::rename(path_.c_str(), target_.c_str()) != 0;
    return !pending_;
  }

 private:
  std::string target_;
  std::string path_;
  Descriptor file_;
  bool pending_ = false;
};

Outcome<std::string> readStream(const File& file, size_t limit) {
  std::string content;
  std::array<char, 16384> block;
  while (const size_t n = std::fread(block.data(), 1,
                                     std::min(block.size(), limit - content.size()), file.get())) {
    content.append(block.data(), n);
  }
  if (std::ferror(file.get())) return kFileIoError;
  return content;
}

}  // namespace

File openStream(const std::string& path, std::string_view mode) {
  return File{std::fopen(path.c_str(), (std::string{mode} + 'e').c_str())};
}

File cfopen(const std::string& path, std::string_view mode) {
  if (File file = openStream(path, mode)) return file;
  std::string lowered = path;
  const auto name = std::span{lowered}.subspan(path.rfind('/') + 1);
  std::ranges::transform(name, name.begin(), toLowerCase);
  return openStream(lowered, mode);
}

Result FileCreate::fileOpen(const std::string& path, std::string_view mode) {
  file_ = openStream(path, mode);
  return file_ ? kSuccess : kCannotOpen;
}

Result FileCreate::dataWrite(ByteSpan data) {
  if (!file_) return kFileIoError;
  if (!data.empty()) std::fwrite(data.data(), 1, data.size(), file_.get());
  return std::ferror(file_.get()) ? kFileIoError : kSuccess;
}

void FileCreate::printFormat(const char* format, ...) {
  if (!file_) return;
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(file_.get(), format, arguments);
  va_end(arguments);
}

Result FileCreate::fileClose() {
  if (!file_) return kSuccess;
  const bool written = !std::ferror(file_.get());
  const bool closed = std::fclose(file_.release()) == 0;
  return written && closed ? kSuccess : kFileIoError;
}

Outcome<std::string> readFile(const std::string& path, size_t limit) {
  const File file = openStream(path, "rb");
  if (!file) return kCannotOpen;
  return readStream(file, limit);
}

Outcome<std::string> readAt(const File& file, int64_t offset, size_t limit) {
  if (::fseeko(file.get(), offset, SEEK_SET) != 0) return kFileIoError;
  return readStream(file, limit);
}

Outcome<std::string> readTextLine(const File& file, size_t limit) {
  std::string line;
  for (int c = 0; c != '\n' && (c = std::getc(file.get())) != EOF;) {
    if (line.size() == limit) return kInvalidFile;
    line += static_cast<char>(c);
  }
  if (std::ferror(file.get())) return kFileIoError;
  if (line.empty()) return kNoData;
  return line;
}

Result writeFile(const std::string& path, ByteSpan content) {
  FileCreate file;
  if (Result rc = file.fileOpen(path)) return rc;
  file.print(asText(content));
  const Result rc = file.fileClose();
  struct stat status {};
  if (rc && ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) ::unlink(path.c_str());
  return rc;
}

Result replaceFile(const std::string& path, std::string_view content) {
  const std::string target = followLinks(path);
  struct stat old {};
  const bool exists = ::lstat(target.c_str(), &old) == 0;
  // Renaming would get round a write protection, and would replace a device by a plain file.
  if (exists &&
      (!S_ISREG(old.st_mode) || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS))) {
    return kCannotOpen;
  }

  Replacement replacement{target, exists ? S_IRUSR | S_IWUSR : kNewFileMode};
  if (!replacement) return kCannotOpen;
  if (exists && !replacement.inherit(old)) return kFileIoError;
  return replacement.commit(content) ? kSuccess : kFileIoError;
}

void createIfMissing(const std::string& path) {
  if (::access(path.c_str(), F_OK) != 0) createExclusively(followLinks(path), kNewFileMode);
}

bool directoryCheck(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 &&
      (::mkdir(path.c_str(), kNewDirectoryMode) != 0 || ::stat(path.c_str(), &status) != 0)) {
    return false;
  }
  return S_ISDIR(status.st_mode) && (status.st_mode & S_IRUSR) && (status.st_mode & S_IWUSR);
}

std::string directoryGenerator(std::string_view name, int number) {
  name.remove_suffix(std::min<size_t>(name.size(), 2));
  return std::string{name} + formatText("%02d", number);
}

}  // namespace qelm
