#include "ops/microcode/restart.h"

#include "core/clock.h"
#include "link/svp_commands.h"
#include "pages/maintenance/write_buffer.h"
#include "pages/status/status.h"

namespace qelm {
namespace {

constexpr int kRebootPollSeconds = 20;

bool canRestart(const Unit& unit) { return unit.getKXType() != kKX220 || unit.isDual(); }

}  // namespace

Result MicroReplace::request(int ctl, bool isReboot) {
  const OwnedBytes body{RestartRequest::size};
  const RestartRequest layout{body};
  layout.setReboot(isReboot);
  layout.setController(ctl);
  SVPWriteBuffer command{body, RestartRequest::kControl};
  return unit_.getSVPUtil().startConnection(command);
}

// A controller is back once its revision is complete again, as its partner sees it if there is one.
bool MicroReplace::replaceWait(int ctl) {
  csleep(initWait_);
  const int polled = unit_.isValidController(1 - ctl) ? 1 - ctl : ctl;
  if (unit_.setCurrentController(polled) != kSuccess) return false;
  const auto isBack = [&](auto status) {
    const std::string revision =
        polled == ctl ? status.getCurrentSystemVersion() : status.getPairCTLCurrentSystemVersion();
    return revision.size() == Revision::kLength;
  };

  for (int poll = 1;; ++poll) {
    const auto page = unit_.getSVPUtil().modeSense(kStatusPage);
    if (page && visitStatusPage(**page, isBack)) return true;
    if (isArrayCode(page.error()) || poll >= retryMax_) return false;
    csleep(interval_);
  }
}

// The controllers are asked in turn. Even a refusal shows that the array is back.
bool MicroReplace::rebootWait() {
  if (!unit_.isValidController(0) && !unit_.isValidController(1)) return false;
  csleep(initWait_);
  const auto deadline = monotonicTime() + std::chrono::seconds{totalWait_};

  for (int ctl = 0;; ctl = 1 - ctl) {
    if (unit_.useController(ctl) != kSuccess) continue;
    const Result rc = unit_.getSVPUtil().modeSense(kStatusPage).error();
    if (rc == kSuccess || isArrayCode(rc)) return rc != kSenseNotReady;
    if (monotonicTime() >= deadline) return false;
    csleep(interval_);
  }
}

Result microReplace(Unit& unit, int ctl) {
  if (!canRestart(unit)) return kWrongMode;
  if (!isController(ctl) || (ctl == 1 && !unit.isDual())) return kInvalidController;
  if (Result rc = unit.initializeController(QELM_ANY_CONTROLLER)) return rc;
  if (!unit.getMicro().isAtLeast("0404")) return kNotSupported;

  MicroReplace restart{unit};  // with the time that the current controller has asked for
  if (ctl == 0 && unit.getCurrentController() == 0) {
    // The wait will ask controller 1, unless this check finds it unusable.
    static_cast<void>(unit.initializeController(1));
    if (Result rc = unit.setCurrentController(0)) return rc;
  }
  if (Result rc = restart.replace(ctl)) return rc;
  return restart.replaceWait(ctl) ? kSuccess : kReplaceFailed;
}

Result unitReboot(Unit& unit) {
  if (!canRestart(unit)) return kWrongMode;

  // Only a KX440 is checked, which also learns how long it needs. An array that is not serving yet
  // has nothing to flush, and can be rebooted all the same.
  Result ready =
      unit.getKXType() == kKX440 ? unit.initializeController(QELM_ANY_CONTROLLER) : kSuccess;
  if (ready == kSuccess) ready = unit.syncCache();
  if (ready != kSuccess && ready != kSenseNotReady) return ready;

  MicroReplace restart{unit};
  if (Result rc = restart.reboot(unit.getCurrentController())) return rc;
  restart.setInitWaitTime(getRebootTime(unit.getKXType()));
  restart.setIntervalTime(kRebootPollSeconds);
  return restart.rebootWait() ? kSuccess : kRebootFailed;
}

}  // namespace qelm
