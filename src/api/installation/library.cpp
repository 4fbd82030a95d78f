#include <unistd.h>

#include <qelm/library.h>

#include "api/frame.h"
#include "core/installation.h"

using namespace qelm;

namespace {

constexpr char kApiRevision[] = "7.40";
constexpr char kNotice[] = "KX disk array management library API";

constexpr size_t kMaxLogName = 255;
constexpr size_t kMaxLogText = 230;

Result logStamped(std::string_view log, std::string_view text) {
  return Log{log}.logput(getDateString().append(text.substr(0, kMaxLogText)));
}

}  // namespace

KXResult KX_APIRevision(char* revision, char* notice) {
  return apiCall(__func__, {revision, notice}, [&] {
    if (!revision || !notice) return kInvalidArgument;
    std::ranges::copy(kApiRevision, revision);
    std::ranges::copy(kNotice, notice);
    return kSuccess;
  });
}

KXResult KX_GUIInitialize(GUIInitialize* /*settings*/) {
  apilogExit(__func__, kSuccess);
  return kSuccess;
}

KXResult KX_LogPut(const char* log, const char* text) {
  return guarded([&] {
    if (!log || !text || std::string_view{log}.size() > kMaxLogName) return kSuccess;
    return logStamped(log, text);
  });
}

KXResult KX_AppLogPut(const char* text) {
  return guarded([&] {
    if (text) static_cast<void>(logStamped(kApplicationLog, text));
    return kSuccess;
  });
}

KXResult KX_ErrLogPut(const char* text) {
  return guarded([&] {
    if (text) static_cast<void>(errlogPut(kErrorLog, text));
    return kSuccess;
  });
}

KXResult KX_ErrLogDelete() {
  return guarded([] {
    const auto path = createFullName(kErrorLog);
    if (path) ::unlink(path->c_str());  // never a directory of that name
    return path.error();
  });
}
