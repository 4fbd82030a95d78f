#include "support/fake_clock.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <utility>

#include "core/clock.h"

namespace qelm {
namespace {

using std::chrono::milliseconds;

std::vector<int> pauses;
std::atomic<milliseconds::rep> skipped{0};  // by either thread of a test

// The library's waits for descriptors, as passWhileWaiting() sees them.
std::mutex waitsLock;
std::condition_variable waitBegun;
int waitsBegun = 0;
int waitsSeen = 0;
bool waiting = false;

// Readable when the time has moved on, so that a wait in progress looks at its deadline again. It
// is made before any test counts descriptors.
const std::array<int, 2> clockMoved = [] {
  std::array<int, 2> ends{-1, -1};
  ::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK);
  return ends;
}();

bool isReadable(int fd) {
  pollfd watched{fd, POLLIN, 0};
  return ::poll(&watched, 1, 0) > 0;
}

}  // namespace

std::vector<int> test::takePauses() { return std::exchange(pauses, {}); }

bool test::passWhileWaiting(milliseconds span, int watched) {
  std::unique_lock lock{waitsLock};
  while (!waiting || waitsBegun == waitsSeen) {
    waitBegun.wait_for(lock, milliseconds{1});
    if (watched >= 0 && isReadable(watched)) return false;
  }
  waitsSeen = waitsBegun;
  skipped += span.count();
  const char moved = 0;
  static_cast<void>(::write(clockMoved[1], &moved, 1));
  return true;
}

int csleep(int seconds) {
  pauses.push_back(seconds);
  skipped += milliseconds{std::chrono::seconds{seconds}}.count();
  return seconds;
}

milliseconds monotonicTime() {
  return std::chrono::duration_cast<milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch() + milliseconds{skipped.load()});
}

bool waitReady(int fd, short events, Deadline deadline) {
  {
    const std::lock_guard locked{waitsLock};
    ++waitsBegun;
    waiting = true;
  }
  waitBegun.notify_all();
  const auto ended = [&](bool ready) {
    const std::lock_guard locked{waitsLock};
    waiting = false;
    return ready;
  };
  while (true) {
    pollfd watched[] = {{fd, events, 0}, {clockMoved[0], POLLIN, 0}};
    const int n = ::poll(watched, 2, pollTimeout(deadline));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || watched[0].revents != 0) return ended(n > 0);
    for (char moved = 0; ::read(clockMoved[0], &moved, 1) == 1;) {
    }
  }
}

}  // namespace qelm
