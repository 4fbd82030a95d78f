#include "bench/comparison.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace qelm::bench {
namespace {

double secondsOf(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count();
}

double median(std::vector<double> values) {
  const auto middle = values.begin() + std::ssize(values) / 2;
  std::ranges::nth_element(values, middle);
  return *middle;
}

}  // namespace

void compare(benchmark::State& state, const Comparison& comparison, const Work& tidy) {
  std::vector<double> works;
  std::vector<double> floors;
  while (state.KeepRunning()) {
    tidy();
    floors.push_back(secondsOf(comparison.floor));
    tidy();
    works.push_back(secondsOf(comparison.work));
    state.SetIterationTime(works.back());
  }
  state.counters["work_ms"] = 1000 * median(works);
  state.counters["floor_ms"] = 1000 * median(floors);
  state.counters["ratio"] = median(works) / median(floors);
  state.counters["limit"] = comparison.limit;
}

}  // namespace qelm::bench
