#include "ops/microcode/restart.h"

#include "core/clock.h"
#include "link/svp_commands.h"
#include "pages/maintenance/write_buffer.h"
#include "pages/status/status.h"

namespace qelm {
namespace {

enum class Restart { Replace, Reboot };

bool canRestart(const Unit& unit) { return unit.getKXType() != kKX220 || unit.isDual(); }

Result requestRestart(Unit& unit, Restart kind, int ctl) {
  const OwnedBytes body{RestartRequest::size};
  const RestartRequest request{body};
  request.setReboot(kind == Restart::Reboot);
  request.setController(ctl);
  SVPWriteBuffer command{body, RestartRequest::kControl};
  return unit.getSVPUtil().startConnection(command);
}

// A controller is back once its revision is complete again, as its partner sees it if there is one.
Result replaceWait(Unit& unit, int ctl) {
  constexpr int kPolls = 30;
  constexpr int kIntervalSeconds = 10;

  csleep(getReplaceTime(unit.getKXType()));
  const int polled = unit.isValidController(1 - ctl) ? 1 - ctl : ctl;
  if (Result rc = unit.setCurrentController(polled)) return rc;
  const auto isBack = [&](auto status) {
    const std::string revision =
        polled == ctl ? status.getCurrentSystemVersion() : status.getPairCTLCurrentSystemVersion();
    return revision.size() == Revision::kLength;
  };

  for (int poll = 1;; ++poll) {
    const auto page = unit.getSVPUtil().modeSense(kStatusPage);
    if (page && visitStatusPage(**page, isBack)) return kSuccess;
    if (isArrayCode(page.error()) || poll == kPolls) return kReplaceFailed;
    csleep(kIntervalSeconds);
  }
}

// The controllers are asked in turn. Even a refusal shows that the array is back.
Result rebootWait(Unit& unit) {
  constexpr std::chrono::seconds kTotalWait{240};
  constexpr int kIntervalSeconds = 20;

  if (!unit.isValidController(0) && !unit.isValidController(1)) return kRebootFailed;
  csleep(getRebootTime(unit.getKXType()));
  const auto deadline = monotonicTime() + kTotalWait;

  for (int ctl = 0;; ctl = 1 - ctl) {
    if (unit.useController(ctl) != kSuccess) continue;
    const Result rc = unit.getSVPUtil().modeSense(kStatusPage).error();
    if (rc == kSenseNotReady) return kRebootFailed;
    if (rc == kSuccess || isArrayCode(rc)) return kSuccess;
    if (monotonicTime() >= deadline) return kRebootFailed;
    csleep(kIntervalSeconds);
  }
}

}  // namespace

Result microReplace(Unit& unit, int ctl) {
  if (!canRestart(unit)) return kWrongMode;
  if (!isController(ctl) || (ctl == 1 && !unit.isDual())) return kInvalidController;
  if (Result rc = unit.initializeController(QELM_ANY_CONTROLLER)) return rc;
  if (!unit.getMicro().isAtLeast("0404")) return kNotSupported;

  if (ctl == 0 && unit.getCurrentController() == 0) {
    // The wait will ask controller 1, unless this check finds it unusable.
    static_cast<void>(unit.initializeController(1));
    if (Result rc = unit.setCurrentController(0)) return rc;
  }
  if (Result rc = requestRestart(unit, Restart::Replace, ctl)) return rc;
  return replaceWait(unit, ctl);
}

Result unitReboot(Unit& unit) {
  if (!canRestart(unit)) return kWrongMode;

  // Only a KX440 is checked, which also learns how long it needs. An array that is not serving yet
  // has nothing to flush, and can be rebooted all the same.
  Result ready =
      unit.getKXType() == kKX440 ? unit.initializeController(QELM_ANY_CONTROLLER) : kSuccess;
  if (ready == kSuccess) ready = unit.syncCache();
  if (ready != kSuccess && ready != kSenseNotReady) return ready;

  if (Result rc = requestRestart(unit, Restart::Reboot, unit.getCurrentController())) return rc;
  return rebootWait(unit);
}

}  // namespace qelm
