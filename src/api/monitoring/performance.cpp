#include <algorithm>
#include <vector>

#include <qelm/performance.h>

#include "api/frame.h"
#include "ops/monitoring/performance_output.h"
#include "ops/monitoring/statistics.h"

using namespace qelm;

namespace {

// Hands the body the unit, and the samples of the controllers that it has.
Result withIntervals(const char* name, Interval ctl0, Interval ctl1, auto body) {
  return withInitializedUnit(name, [&](Unit& unit) {
    std::vector<Interval> controllers{ctl0};
    if (unit.isDual()) controllers.push_back(ctl1);
    const auto isWhole = [](const Interval& interval) { return interval.first && interval.second; };
    return std::ranges::all_of(controllers, isWhole) ? body(unit, controllers) : kInvalidArgument;
  });
}

}  // namespace

KXResult KX_GetPerformance(const char* name, StatisticalCommand* ctl0, StatisticalCommand* ctl1) {
  return apiCall(__func__, {name, ctl0, ctl1}, [&] {
    return withInitializedUnit(name, [&](Unit& unit) { return getPerformance(unit, ctl0, ctl1); });
  });
}

KXResult KX_PerformanceOutput(const char* name, const char* path,
                              const StatisticalCommand* ctl0First,
                              const StatisticalCommand* ctl0Second,
                              const StatisticalCommand* ctl1First,
                              const StatisticalCommand* ctl1Second) {
  const auto write = [&](const Unit& unit, std::span<const Interval> controllers) {
    return path ? writePerformanceValues(path, controllers, unit.getMaxLU()) : kInvalidArgument;
  };
  return apiCall(__func__, {name, path, ctl0First, ctl0Second, ctl1First, ctl1Second}, [&] {
    return withIntervals(name, {ctl0First, ctl0Second}, {ctl1First, ctl1Second}, write);
  });
}

KXResult KX_PerformanceOutputLU(const char* name, const char* path,
                                const StatisticalCommand* ctl0First,
                                const StatisticalCommand* ctl0Second,
                                const StatisticalCommand* ctl1First,
                                const StatisticalCommand* ctl1Second, int number,
                                const unsigned char* selection, int append) {
  const auto write = [&](const Unit& unit, std::span<const Interval> controllers) {
    if (!path || !selection) return kInvalidArgument;
    if (append != QELM_OUTPUT_NEW && append != QELM_OUTPUT_APPEND) return kInvalidArgument;
    return writePerformanceTables(path, controllers, number,
                                  {selection, static_cast<size_t>(unit.getMaxLU())},
                                  append == QELM_OUTPUT_APPEND);
  };
  return apiCall(
      __func__,
      {name, path, ctl0First, ctl0Second, ctl1First, ctl1Second, number, selection, append}, [&] {
        return withIntervals(name, {ctl0First, ctl0Second}, {ctl1First, ctl1Second}, write);
      });
}
