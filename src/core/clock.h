// Every pause and every deadline. Tests link a clock of their own in place of clock.cpp.
#pragma once

#include <chrono>

namespace qelm {

// Sleeps that long, also when a signal arrives meanwhile, and returns its argument.
int csleep(int seconds);

// The time since some fixed moment; setting the date does not move it.
std::chrono::milliseconds monotonicTime();

}  // namespace qelm
