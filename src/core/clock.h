// Every pause, every deadline and every wait for a descriptor. Tests link a clock of their own in
// place of clock.cpp.
#pragma once

#include <algorithm>
#include <chrono>
#include <optional>

namespace qelm {

// A moment of monotonicTime() by which a wait must end; none for a wait without limit.
using Deadline = std::optional<std::chrono::milliseconds>;

inline Deadline earlier(Deadline one, Deadline other) {
  if (!one || !other) return one ? one : other;
  return std::min(*one, *other);
}

// Sleeps that long, also when a signal arrives meanwhile, and returns its argument.
int csleep(int seconds);

// The time since some fixed moment; setting the date does not move it.
std::chrono::milliseconds monotonicTime();

// The timeout of poll() that ends a wait at the deadline: -1 without one, 0 once it has passed.
inline int pollTimeout(Deadline deadline) {
  if (!deadline) return -1;
  return static_cast<int>(
      std::max(*deadline - monotonicTime(), std::chrono::milliseconds{0}).count());
}

// Waits until the descriptor is ready for the events of poll() asked for, or has failed or hung up;
// false when the deadline comes first.
bool waitReady(int fd, short events, Deadline deadline);

}  // namespace qelm
