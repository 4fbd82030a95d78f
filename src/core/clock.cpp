#include "core/clock.h"

#include <poll.h>

#include <thread>

#include "core/posix.h"

namespace qelm {

int csleep(int seconds) {
  std::this_thread::sleep_for(std::chrono::seconds{seconds});
  return seconds;
}

std::chrono::milliseconds monotonicTime() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
}

bool waitReady(int fd, short events, Deadline deadline) {
  pollfd wanted{fd, events, 0};
  return resumed([&] { return ::poll(&wanted, 1, pollTimeout(deadline)); }) > 0;
}

}  // namespace qelm
