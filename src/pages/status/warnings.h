// Page 0x39: one flag per kind of part, set while such a part reports a fault. It is only read.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

struct ModeParam39 : PageView {
  static constexpr int size = 16;

  // clang-format off
  RO(getCache,       u8(2).bit(0))
  RO(getWarning1,    u8(2).bit(6))
  RO(getBattery,     u8(3).bit(0))
  RO(getPS,          u8(3).bit(1))
  RO(getAC,          u8(3).bit(2))
  RO(getBK,          u8(3).bit(3))
  RO(getFan,         u8(3).bit(4))
  RO(getUPS,         u8(4).bit(0))
  RO(getLoop,        u8(4).bit(1))
  RO(getZelkSrc,     u8(4).bit(2))
  RO(getDrive,       u8(5).bit(0))  // as the KX110 reports it
  RO(getSpareDrive,  u8(5).bit(1))
  RO(getDrive220,    u8(5).bit(2))  // as the later models do
  RO(getEnclosure,   u8(5).bit(3))
  RO(getWarning2,    u8(5).bit(6))
  RO(getCTL,         u8(getKXType() < kKX330 ? 2 : 5).bit(7))
  // clang-format on
};

inline constexpr ModePageFactory createModeParam39 = makePage<ModeParam, ModeParam39>;

}  // namespace qelm
