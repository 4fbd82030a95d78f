// The KX440's tuning parameters: cache behaviour on sub-page 0x3A, the buffer size on 0x3B.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

// The "default mode" is a request: 0 applies the values on the page, 2 concerns the default
// logical unit, and 1 and 3 need no other field.
struct ModeParam3E3AKX440 : PageView {
  static constexpr int size = 16432;

  // clang-format off
  WO(setDefaultMode,                     u8(13).bits(1, 0))
  WO(setDefaultLu,                       u16(14))
  RW(getDirSweep,      setDirSweep,      u8(16))
  RW(getDirSweepStop,  setDirSweepStop,  u8(17))
  RW(getPreStart,      setPreStart,      u8(48).per(32))  // by logical unit
  // clang-format on
};

// Default mode 0 applies the reserved buffer size; 1 needs no other field.
struct ModeParam3E3BKX440 : PageView {
  static constexpr int size = 4128;

  // clang-format off
  WO(setDefaultMode,                     u8(13).bits(1, 0))
  RW(getReserveBuf,    setReserveBuf,    u8(16))
  RO(getCurrentBuf,                      u8(17))
  // clang-format on
};

using ModeParam3E3A = ModeParam3E3AKX440;
using ModeParam3E3B = ModeParam3E3BKX440;

inline constexpr ModePageFactory createModeParam3E3A = makePage<ModeParam2, ModeParam3E3A>;
inline constexpr ModePageFactory createModeParam3E3B = makePage<ModeParam2, ModeParam3E3B>;

}  // namespace qelm
