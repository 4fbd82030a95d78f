// One controller's share of a StatisticalInformation on a KX440, which takes an exchange per kind.
#pragma once

#include <qelm/statistics.h>

#include "convert/monitoring/converter_chain.h"

namespace qelm {

struct StatisticalInformationConverterKX440 {
  // A converter for each kind, in the order in which they are asked for. `code` is the caller's
  // selector, which every request carries.
  static ConverterChain create(StatisticalInformation& record, int code, int ctl);
};

}  // namespace qelm
