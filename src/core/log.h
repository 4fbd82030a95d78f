// The log files. Each line is appended with an open and a close of its own.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/memory.h"
#include "core/result.h"

namespace qelm {

inline constexpr std::string_view kApiLog = "apilog";
inline constexpr std::string_view kApplicationLog = "applog";
inline constexpr std::string_view kConnectionLog = "svplog";
inline constexpr std::string_view kErrorLog = "errlog.txt";

// The local time as log lines begin with it: "2003 03/15 Sat 10:20:30 ".
std::string getDateString();

// A log in the log directory, or else in "log" under the root. The place is looked up for the first
// line and holds while the file can be opened there, so an object must not outlive a call.
class Log {
 public:
  explicit Log(std::string_view name) : name_(name) {}

  // Appends a line. kNoRoot when no place is known; whatever else befalls the line is no failure.
  Result logput(std::string_view line);

  // Logs what `makeLine` returns. Logging never fails a call, not even for want of memory.
  template <class MakeLine>
  void logQuietly(MakeLine makeLine) noexcept {
    try {
      static_cast<void>(logput(makeLine()));
    } catch (const MemoryAllocationError&) {  // NOLINT(bugprone-empty-catch): the line is lost
    }
  }

 private:
  bool settleAt(const Outcome<std::string>& path, std::string_view line);

  std::string_view name_;
  std::string path_;
};

// The lines that bracket an interface call.
void apilogPut(const char* function, std::span<const uint32_t> words) noexcept;
void apilogExit(const char* function, Result result) noexcept;

// Adds a line to a file under the root, before the trailer that is always its last line.
Result errlogPut(std::string_view name, std::string_view text);

}  // namespace qelm
