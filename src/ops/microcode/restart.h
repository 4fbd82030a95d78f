// Restarting a controller with new microcode, or the whole array, and waiting for it to be back.
#pragma once

#include "core/result.h"
#include "unit/unit.h"

namespace qelm {

// The two commands that restart, and the wait that follows each. Times are in seconds; they start
// out as those of a replacement.
class MicroReplace {
 public:
  explicit MicroReplace(Unit& unit) : unit_(unit), initWait_(getReplaceTime(unit.getKXType())) {}

  void setInitWaitTime(int seconds) { initWait_ = seconds; }    // before the first poll
  void setIntervalTime(int seconds) { interval_ = seconds; }    // between two polls
  void setReplaceRetryMax(int polls) { retryMax_ = polls; }     // the limit of replaceWait()
  void setTotalWaitTime(int seconds) { totalWait_ = seconds; }  // the limit of rebootWait()

  Result replace(int ctl) { return request(ctl, false); }
  Result reboot(int ctl) { return request(ctl, true); }

  // Whether the controller, or the array, has come back. Both change the current controller.
  [[nodiscard]] bool replaceWait(int ctl);
  [[nodiscard]] bool rebootWait();

 private:
  Result request(int ctl, bool isReboot);

  Unit& unit_;
  int initWait_;
  int interval_ = 10;
  int retryMax_ = 30;
  int totalWait_ = 240;
};

// Both take a unit that has not been contacted yet.
Result microReplace(Unit& unit, int ctl);
Result unitReboot(Unit& unit);

}  // namespace qelm
