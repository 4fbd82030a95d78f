// The converters of a record that takes several diagnostic exchanges, in their order.
#pragma once

#include <memory>
#include <vector>

#include "unit/converter.h"

namespace qelm {

using ConverterChain = std::vector<std::unique_ptr<DiagnosticConverter>>;

// One of each converter, all made from the same arguments.
template <class... Converters>
ConverterChain makeChain(auto&... arguments) {
  ConverterChain chain;
  (chain.push_back(std::make_unique<Converters>(arguments...)), ...);
  return chain;
}

}  // namespace qelm
