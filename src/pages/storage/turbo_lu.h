// Page 0x3C: each controller's turbo logical unit, as it is and as it is reserved to become.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

template <int L>
struct TurboLuPage : PageView {
  PageShape getShape() const { return {.size = L == 1 || getKXType() == kKX330 ? 32 : 240}; }

  // clang-format off
  // By controller.                                      before KX440    KX440
  RO(getPCCTL,                                           u8(10).mask(0x01).per(1))
  RO(getPCSpecCTL,                                       u8(10).mask(0x80).per(1))
  RO(getPCLunCTL,                                  by<L>(u8(12).per(1),  u16(12).per(2)))
  RW(getReservedPCSpecCTL, setReservedPCSpecCTL,   by<L>(u8(14),         u8(16)).mask(0x80).per(1))
  RW(getReservedPCLunCTL,  setReservedPCLunCTL,    by<L>(u8(16).per(1),  u16(18).per(2)))
  // clang-format on
};

using ModeParam3C = TurboLuPage<0>;
using ModeParam3CKX440 = TurboLuPage<1>;

inline constexpr ModePageFactory createModeParam3C =
    makePage<ModeParam, ModeParam3C, ModeParam3CKX440>;

}  // namespace qelm
