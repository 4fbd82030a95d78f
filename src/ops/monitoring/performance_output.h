// The files that show what happened between two performance samples.
#pragma once

#include <span>
#include <string>

#include <qelm/performance.h>

#include "core/result.h"

namespace qelm {

// Two samples of one controller.
struct Interval {
  const StatisticalCommand* first;
  const StatisticalCommand* second;
};

// Comma-separated values: a line for each of `luCount` logical units, then their totals.
Result writePerformanceValues(const std::string& path, std::span<const Interval> controllers,
                              int luCount);

// A numbered block with a table for each controller. `selection` has a byte for each logical unit.
Result writePerformanceTables(const std::string& path, std::span<const Interval> controllers,
                              int number, std::span<const unsigned char> selection, bool append);

}  // namespace qelm
