// The requests for one drive position: page 0x32 sets its mode, sub-page 3E11 makes it a spare.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

struct ModeParam32 : PageView {
  static constexpr int size = 8;

  // clang-format off
  WO(setModeFlags,   u8(2))  // bit n asks for mode n
  WO(setHduNumber,   u8(4))
  WO(setUnitNumber,  u8(5))
  // clang-format on
};

struct ModeParam3E11 : PageView {
  static constexpr int size = 10;
  static constexpr int kMarkSpare = 0x40;
  static constexpr int kUnmarkSpare = 0x80;

  // clang-format off
  WO(setRequest,     u8(7))
  WO(setHduNumber,   u8(8))
  WO(setUnitNumber,  u8(9))
  // clang-format on
};

inline constexpr ModePageFactory createModeParam32 = makePage<ModeParam, ModeParam32>;
inline constexpr ModePageFactory createModeParam3E11 = makePage<ModeParam2, ModeParam3E11>;

}  // namespace qelm
