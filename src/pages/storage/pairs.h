// Sub-pages 0x21, 0x31 and 0x3C: which logical units are copies of which.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

// The KX330's layout also fits sub-page 0x06, through which a pair is written.
template <int L>
struct PairPage : PageView {
  // clang-format off
  //                                                 0x21           0x31           0x21, KX440     0x3C
  static constexpr int size =                  by<L>(1029,          2056,          8200,           24584);
  static constexpr int kStride =               by<L>(16,            16,            16,             48);
  static constexpr int kMirrorSlots =          by<L>(0,             0,             0,              22);

  RO(getPairCount,                             by<L>(none,          none,          none,           u8(6)))
  RO(getMirrorMaxCount,                        by<L>(none,          none,          none,           u8(7)))

  // By logical unit. Information 0: in no pair. Attribute 0: the primary of its pair.
  RW(getPairInformation, setPairInformation,         u8(8).per(kStride))
  RW(getPairAttribute,   setPairAttribute,           u8(9).per(kStride))
  RW(getPairLU,          setPairLU,            by<L>(u8(10),        u8(10),        u16(10),        none).per(kStride))

  // By logical unit and slot; -1 for an empty slot.
  RO(getMirrorLU,                              by<L>(none,          none,          none,           u16(12).noneIs(0xFFFF)).per(kStride, 2))
  // clang-format on
};

using ModeParam3E21 = PairPage<0>;
using ModeParam3E31 = PairPage<1>;
using ModeParam3E21KX440 = PairPage<2>;
using ModeParam3E3CKX440 = PairPage<3>;
using ModeParam3E3C = ModeParam3E3CKX440;

inline constexpr ModePageFactory createModeParam3E21 =
    makePage<ModeParam2, ModeParam3E21, ModeParam3E21KX440>;
inline constexpr ModePageFactory createModeParam3E31 = makePage<ModeParam2, ModeParam3E31>;
inline constexpr ModePageFactory createModeParam3E3C = makePage<ModeParam2, ModeParam3E3CKX440>;

}  // namespace qelm
