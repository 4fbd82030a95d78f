#include "ops/alerts/alert_interval.h"

#include <qelm/alerts.h>

#include "core/files.h"
#include "core/installation.h"
#include "core/numbers.h"
#include "core/text.h"

namespace qelm {
namespace {

constexpr std::string_view kIntervalFile = "interval.cfg";
constexpr size_t kMaxLine = 199;

bool isInterval(int value) {
  return inRange(value, QELM_MIN_ALERT_INTERVAL, QELM_MAX_ALERT_INTERVAL);
}

}  // namespace

Result readAlertInterval(int& interval) {
  const auto path = createFullName(kIntervalFile);
  if (!path) return path.error();
  const auto content = readFile(*path, kMaxLine);
  if (content.error() == kCannotOpen) {
    interval = QELM_MIN_ALERT_INTERVAL;
    return kSuccess;
  }
  const std::string_view text = content ? textOf(*content) : "";
  interval = parseNumberLine(text.substr(0, text.find('\n'))).value_or(0);
  return isInterval(interval) ? kSuccess : kInvalidFile;
}

Result writeAlertInterval(int interval) {
  if (!isInterval(interval)) return kInvalidArgument;
  const auto path = createFullName(kIntervalFile);
  return path ? replaceFile(*path, formatText("%d\n", interval)) : path.error();
}

}  // namespace qelm
