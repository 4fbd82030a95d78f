// One controller's command counters, from the statistics page.
#pragma once

#include <qelm/performance.h>

#include "convert/monitoring/converter_chain.h"

namespace qelm {

struct StatisticalCommandConverter {
  // The converters of one sample: one, or two for a KX330 in 128-LU mode. Those of a KX330 fill
  // their own logical units and no more; the others clear the record once they have an answer.
  static ConverterChain create(const Unit& unit, StatisticalCommand& record, int ctl);
};

}  // namespace qelm
