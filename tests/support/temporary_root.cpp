#include "support/temporary_root.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/fake_clock.h"

namespace qelm::test {

namespace fs = std::filesystem;

TemporaryRoot::TemporaryRoot() : previous_(fs::current_path()) {
  std::string name = fs::temp_directory_path() / "qelm-XXXXXX";
  if (!::mkdtemp(name.data())) throw std::runtime_error{"no temporary directory"};
  path_ = name;
  fs::current_path(path_);
  ::setenv("QELM_ROOT_DIR_PATH", name.c_str(), 1);
  ::unsetenv("QELM_LOG_DIR_PATH");
  ::unsetenv("TELQAN_TRACE_MAX");
  takePauses();
}

TemporaryRoot::~TemporaryRoot() {
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  fs::remove_all(path_, ignored);
}

std::string contentOf(const fs::path& file) {
  std::ostringstream content;
  content << std::ifstream{file, std::ios::binary}.rdbuf();
  return content.str();
}

void putFile(const fs::path& file, std::string_view content) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream{file, std::ios::binary} << content;
}

std::vector<std::string> logLines(std::string_view log) {
  constexpr size_t kStampLength = 24;
  std::ifstream file{fs::path{"log"} / log};
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line.erase(0, kStampLength));
  return lines;
}

FullDisk::FullDisk(rlim_t limit) {
  std::signal(SIGXFSZ, SIG_IGN);
  ::getrlimit(RLIMIT_FSIZE, &previous_);
  const rlimit lowered{limit, previous_.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &lowered);
}

FullDisk::~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &previous_); }

}  // namespace qelm::test
