// Asking again while a controller is still gathering the data that was asked for.
#pragma once

#include "core/clock.h"
#include "core/result.h"

namespace qelm {

// Runs `attempt` until it gives something other than kSenseBusy: six times at most, a second apart.
Result retryWhileBusy(auto attempt) {
  constexpr int kRetries = 5;
  Result rc = attempt();
  for (int retry = 0; retry < kRetries && rc == kSenseBusy; ++retry) {
    csleep(1);
    rc = attempt();
  }
  return rc;
}

}  // namespace qelm
