// The pinned-data values of a KX330's or KX440's logical units.
#pragma once

#include <span>

#include <qelm/pinned_data.h>

#include "unit/converter.h"

namespace qelm {

// The values of the defined units. `values` has QELM_MAX_LUS entries.
struct PINConverter2 {
  static ConverterPtr create(const Unit& unit, std::span<int> values);
};

// The values of all units, and of the unified ones, into a cleared record.
struct IntegrationPinInfo {
  static ConverterPtr create(const Unit& unit, PINInformation& record);
};

}  // namespace qelm
