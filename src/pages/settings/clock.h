// Sub-page 0x13: the date and time of a KX330 or KX440.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

struct ModeParam3E13 : PageView {
  static constexpr int size = 14;

  // clang-format off
  WO(setClockRequest,              u8(7).bit(7))
  RW(getRTCYear,    setRTCYear,    bcd(8))  // within the century
  RW(getRTCMonth,   setRTCMonth,   bcd(9))  // from 1
  RW(getRTCDay,     setRTCDay,     bcd(10))
  RW(getRTCHour,    setRTCHour,    bcd(11))
  RW(getRTCMinute,  setRTCMinute,  bcd(12))
  RW(getRTCSecond,  setRTCSecond,  bcd(13))
  // clang-format on

  // Unlike the wizard's pages, this one has no flag for it.
  int setCheckOnly(int) const { return 0; }
};

inline constexpr ModePageFactory createModeParam3E13 = makePage<ModeParam2, ModeParam3E13>;

}  // namespace qelm
