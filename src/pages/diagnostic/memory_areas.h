// Diagnostic page 0xF3: where the areas of a controller's memory lie.
#pragma once

#include "pages/diagnostic/diag_param.h"
#include "pages/field.h"

namespace qelm {

struct DiagParamF3 : PageView {
  // Where the entries of three areas end.
  static constexpr int kPINEnd = 16;
  static constexpr int kDRVRSEnd = 48;
  static constexpr int kVRSEnd = 56;

  // clang-format off
  RO(getPINAddress,   u32(8))
  RO(getPINLength,    u32(12))
  RO(getDRVAddress,   u32(16))
  RO(getDRVLength,    u32(20))
  RO(getDSCLength,    u32(28))
  RO(getDRVRSLength,  u32(44))
  RO(getVRSAddress,   u32(48))
  RO(getVRSLength,    u32(52))
  // clang-format on
};

inline DiagParam createDiagParamF3() { return {kMemoryAreasDiag, 4}; }

}  // namespace qelm
