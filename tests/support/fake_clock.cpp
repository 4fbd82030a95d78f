#include "support/fake_clock.h"

#include <utility>

#include "core/clock.h"

namespace qelm {
namespace {

std::vector<int> pauses;
std::chrono::seconds skipped{0};

}  // namespace

std::vector<int> test::takePauses() { return std::exchange(pauses, {}); }

int csleep(int seconds) {
  pauses.push_back(seconds);
  skipped += std::chrono::seconds{seconds};
  return seconds;
}

std::chrono::milliseconds monotonicTime() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch() + skipped);
}

}  // namespace qelm
