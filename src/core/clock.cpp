#include "core/clock.h"

#include <thread>

namespace qelm {

int csleep(int seconds) {
  std::this_thread::sleep_for(std::chrono::seconds{seconds});
  return seconds;
}

std::chrono::milliseconds monotonicTime() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace qelm
