// Times a work beside its floor, so that the ratio holds on a busy machine too.
#pragma once

#include <functional>

#include <benchmark/benchmark.h>

namespace qelm::bench {

using Work = std::function<void()>;

struct Comparison {
  Work work;
  Work floor;
  double limit;  // the ratio that is aimed at; it is shown, not enforced
};

// Runs the two in turn, `tidy` between them and untimed, and reports their medians and the ratio.
void compare(benchmark::State& state, const Comparison& comparison, const Work& tidy);

}  // namespace qelm::bench
