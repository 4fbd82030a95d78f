// Page 0x35: verification of the drives in the background, and how warnings are reported.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

struct ModeParam35 : PageView {
  static constexpr int size = 8;

  // clang-format off
  RW(getWarningInfoMode,  setWarningInfoMode,  u8(3).bits(3, 0))
  RW(getOV,               setOV,               u8(5).mask(0x80))
  RW(getIdlingTime,       setIdlingTime,       u8(5).bits(6, 0))
  // clang-format on
};

inline constexpr ModePageFactory createModeParam35 = makePage<ModeParam, ModeParam35>;

}  // namespace qelm
