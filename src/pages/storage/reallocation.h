// Sub-page 0x36, of the KX440: the request to reallocate, invalidate or restore a logical unit.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

struct ModeParam3E36KX440 : PageView {
  static constexpr int size = 32;

  // clang-format off
  WO(setMode,    u8(7))  // 0 invalidates, 1 reallocates, 2 restores
  WO(setLUN,     u16(8))

  // For a reallocation alone.
  WO(setLUCapa,  u32(10))
  WO(setNewLUN,  u16(14))
  // clang-format on
};
using ModeParam3E36 = ModeParam3E36KX440;

inline constexpr ModePageFactory createModeParam3E36 = makePage<ModeParam2, ModeParam3E36KX440>;

}  // namespace qelm
