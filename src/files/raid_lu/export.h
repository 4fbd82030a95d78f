// The writer of the configuration report, for every model.
#pragma once

#include <memory>

#include "files/constitute_output.h"

namespace qelm {

struct RGConstitute {
  static std::unique_ptr<ConstituteOutput> create();
};

}  // namespace qelm
