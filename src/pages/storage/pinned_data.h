// Sub-pages 0x17 and 0x30: how much pinned data each logical unit has. They are only read.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

template <int Size>
struct PinnedDataPage : PageView {
  static constexpr int size = Size;

  // clang-format off
  // By logical unit. Status 0: not defined; 2, 3: parent, child of an integrated unit.
  RO(getLuDefinedStatus,  u8(16).per(8))
  RO(getPinInfo,          u32(20).per(8))

  // What a KX330 before "0509" sends instead.
  RO(getOldLuCount,       u8(8))
  RO(getOldPinInfo,       u32(16).per(4))
  // clang-format on
};

using ModeParam3E17 = PinnedDataPage<512>;
using ModeParam3E30 = PinnedDataPage<1040>;
using ModeParam3E17KX440 = PinnedDataPage<4112>;

inline constexpr ModePageFactory createModeParam3E17 =
    makePage<ModeParam2, ModeParam3E17, ModeParam3E17KX440>;
inline constexpr ModePageFactory createModeParam3E30 = makePage<ModeParam2, ModeParam3E30>;

}  // namespace qelm
