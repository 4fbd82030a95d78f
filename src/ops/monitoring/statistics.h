// Collecting statistics and performance samples from an initialised unit.
#pragma once

#include <qelm/performance.h>
#include <qelm/statistics.h>

#include "unit/unit.h"

namespace qelm {

// Fills a cleared record: both controllers, then the unified view. The first failure ends it.
Result getStatisticalInformation(Unit& unit, int code, StatisticalInformation& record);

// Takes a sample of each controller that has a record.
Result getPerformance(Unit& unit, StatisticalCommand* ctl0, StatisticalCommand* ctl1);

}  // namespace qelm
