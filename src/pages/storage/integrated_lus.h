// Sub-pages 0x22, 0x23, 0x32 and 0x82: logical units that are united into a larger one.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

// Sub-page 0x22: the request to unite two logical units, or to separate them.
template <int L>
struct IntegrationRequestPage : PageView {
  // clang-format off
  //                                KX330   KX440
  static constexpr int size = by<L>(9,      12);
  WO(setUniteSeparate,              u8(6))
  WO(setParentLUN,            by<L>(u8(7),  u16(8)))
  WO(setChildLUN,             by<L>(u8(8),  u16(10)))
  // clang-format on
};

using ModeParam3E22 = IntegrationRequestPage<0>;
using ModeParam3E22KX440 = IntegrationRequestPage<1>;

// The table of what is united. It is only read.
template <int L>
struct IntegratedLuPage : PageView {
  // clang-format off
  //                                       0x23                0x32                 0x82
  static constexpr int size =        by<L>(1,                  20496,               540688);
  static constexpr int kStride =     by<L>(96,                 160,                 1056);
  static constexpr int kChildSlots = by<L>(72,                 136,                 512);

  // By logical unit.
  RO(getLuUniteInfo,                       u8(16).per(kStride))
  RO(getParentChildInfo,                   u8(17).per(kStride))
  RO(getLuCondition,                 by<L>(u8(19),             u8(19),              u8(20)).per(kStride))
  RO(getLuSize,                            u32(24).per(kStride))
  RO(getChildLuCount,                by<L>(u8(36),             u8(36),              u16(44)).per(kStride))

  // By logical unit and slot. Count and list include the parent; bound the count by kChildSlots.
  RO(getChildLuNumber,               by<L>(u8(40),             u8(40),              u16(48)).per(kStride, by<L>(1, 1, 2)))
  // clang-format on

  bool isMember(int lu) const { return getLuUniteInfo(lu) == 1; }
  bool isParent(int lu) const { return getParentChildInfo(lu) == 0; }  // meaningful for a member
};

using ModeParam3E23 = IntegratedLuPage<0>;  // not in the catalogue: accepted at any length
using ModeParam3E32 = IntegratedLuPage<1>;
using ModeParam3E82KX440 = IntegratedLuPage<2>;
using ModeParam3E82 = ModeParam3E82KX440;

inline constexpr ModePageFactory createModeParam3E22 =
    makePage<ModeParam2, ModeParam3E22, ModeParam3E22KX440>;
inline constexpr ModePageFactory createModeParam3E32 = makePage<ModeParam2, ModeParam3E32>;
inline constexpr ModePageFactory createModeParam3E82 = makePage<ModeParam2, ModeParam3E82KX440>;

// Calls `visit` with the layout of whichever of the three tables the page is.
auto visitIntegratedLus(const ModeParam& page, auto visit) {
  if (page.getId() == kIntegratedLuPageKX440) return visit(ModeParam3E82KX440{page});
  if (page.getId() == kIntegratedLuPageEx) return visit(ModeParam3E32{page});
  return visit(ModeParam3E23{page});
}

}  // namespace qelm
