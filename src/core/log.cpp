#include "core/log.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <ctime>

#include "core/date.h"
#include "core/files.h"
#include "core/installation.h"
#include "core/modify_info.h"
#include "core/posix.h"
#include "core/text.h"

namespace qelm {
namespace {

constexpr const char* kLogDirectoryVariable = "QELM_LOG_DIR_PATH";
constexpr size_t kMaxPathLength = 255;
constexpr off_t kMaxLogSize = 519999;

Outcome<std::string> joinLogPath(std::string_view directory, std::string_view name) {
  std::string path = std::string{directory}.append("/").append(name);
  if (path.size() > kMaxPathLength) return kInvalidFile;
  return path;
}

// In the configured directory. One found in "qelm.conf" is kept in the environment from then on.
Outcome<std::string> createLogFilePath2(std::string_view name) {
  if (const char* directory = std::getenv(kLogDirectoryVariable)) {
    return joinLogPath(directory, name);
  }
  const auto directory = ModifyInfoConverter::getModifyInfo(kConfigFile, "log", kMaxPathLength + 1);
  if (!directory) return directory.error();
  auto path = joinLogPath(*directory, name);
  if (path && ::setenv(kLogDirectoryVariable, directory->c_str(), 1) != 0) return kSystemError;
  return path;
}

// In the fallback directory, which is created when it is missing.
Outcome<std::string> createLogFilePath(std::string_view name) {
  const auto directory = createFullName("log");
  if (!directory) return directory.error();
  directoryCheck(*directory);
  return joinLogPath(*directory, name);
}

void logRotate(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0 && status.st_size > kMaxLogSize) {
    std::rename(path.c_str(), (path + ".pre").c_str());
  }
}

Descriptor openForAppending(const std::string& path) {
  constexpr mode_t kMode = 0666;  // before the process's mask
  return Descriptor{resumed(
      [&] { return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kMode); })};
}

// False when the file cannot be opened. The open file tells its size more cheaply than its path.
bool appendLine(const std::string& path, std::string_view line) {
  Descriptor log = openForAppending(path);
  if (!log || ::lseek(log.get(), 0, SEEK_END) > kMaxLogSize) {
    logRotate(path);
    log = openForAppending(path);
    if (!log) return false;
  }
  const std::string whole = std::string{line} + '\n';
  resumed([&] { return ::write(log.get(), whole.data(), whole.size()); });
  return true;
}

}  // namespace

// By hand, because every message is logged and printf would be most of the library's own work.
std::string getDateString() {
  const std::tm local = localTime();
  std::string stamp = std::to_string(local.tm_year + 1900) + ' ';
  const auto add = [&stamp](int number, char behind) {
    stamp += {static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10), behind};
  };
  add(local.tm_mon + 1, '/');
  add(local.tm_mday, ' ');
  stamp.append(kWeekdayNames[local.tm_wday]).append(" ");
  add(local.tm_hour, ':');
  add(local.tm_min, ':');
  add(local.tm_sec, ' ');
  return stamp;
}

Result Log::logput(std::string_view line) {
  if (!path_.empty() && appendLine(path_, line)) return kSuccess;
  const auto configured = createLogFilePath2(name_);
  if (configured.error() == kNoRoot) return kNoRoot;
  if (!settleAt(configured, line)) settleAt(createLogFilePath(name_), line);
  return kSuccess;
}

// Keeps the path if the line can be appended there.
bool Log::settleAt(const Outcome<std::string>& path, std::string_view line) {
  if (!path || !appendLine(*path, line)) return false;
  path_ = *path;
  return true;
}

void apilogPut(const char* function, std::span<const uint32_t> words) noexcept {
  Log{kApiLog}.logQuietly([&] {
    std::string line = getDateString() + formatText(" %-25s Execute ", function);
    for (const uint32_t word : words) line += formatText("0x%08X ", word);
    return line;
  });
}

void apilogExit(const char* function, Result result) noexcept {
  Log{kApiLog}.logQuietly(
      [&] { return getDateString() + formatText(" %-25s Exit    0x%08x", function, result); });
}

Result errlogPut(std::string_view name, std::string_view text) {
  constexpr std::string_view kTrailer = "--- end ---\n";
  constexpr long kTrailerStart = -static_cast<long>(kTrailer.size());

  const auto path = createFullName(name);
  if (!path) return kSuccess;
  logRotate(*path);
  File log = openStream(*path, "r+");
  if (!log) log = openStream(*path, "a");
  if (!log) return kCannotOpen;

  std::array<char, kTrailer.size()> tail{};
  const bool hasTrailer = std::fseek(log.get(), kTrailerStart, SEEK_END) == 0 &&
                          std::fread(tail.data(), tail.size(), 1, log.get()) == 1 &&
                          textOf(tail) == kTrailer;
  std::fseek(log.get(), hasTrailer ? kTrailerStart : 0, SEEK_END);
  std::fputs(std::string{text}.append("\n").append(kTrailer).c_str(), log.get());
  return kSuccess;
}

}  // namespace qelm
