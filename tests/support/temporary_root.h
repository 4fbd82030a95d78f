// A fresh installation root, which is also the working directory while it lives.
#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qelm::test {

// It unsets the library's other environment variables, and forgets earlier pauses.
class TemporaryRoot {
 public:
  TemporaryRoot();
  TemporaryRoot(const TemporaryRoot&) = delete;
  TemporaryRoot& operator=(const TemporaryRoot&) = delete;
  ~TemporaryRoot();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// Whole files, by a path that is usually relative to the root. A missing file reads as empty.
std::string contentOf(const std::filesystem::path& file);
void putFile(const std::filesystem::path& file, std::string_view content);

// The lines of a log in "log", without their time stamps.
std::vector<std::string> logLines(std::string_view log);

// While it lives, no file can grow beyond the limit, as on a full disk.
class FullDisk {
 public:
  explicit FullDisk(rlim_t limit = 0);
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk();

 private:
  rlimit previous_{};
};

}  // namespace qelm::test
