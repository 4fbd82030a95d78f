// Rebuilding drives: page 0x34 tells how far it has come, page 0x36 how it is to be done.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

template <int L>
struct ReconstructionPage : PageView {
  static constexpr int size = 200;

  // clang-format off
  //                                     other models       KX440
  RO(getReconstructStatusCode,           u8(2))
  RO(getReconstructProgressRatio,        u8(5))
  RO(getHduNumber,                 by<L>(u8(7).bits(7, 4),  u8(6)))
  RO(getUnitNumber,                by<L>(u8(7).bits(3, 0),  u8(7)))
  // clang-format on
};

using ModeParam34 = ReconstructionPage<0>;
using ModeParam34KX440 = ReconstructionPage<1>;

struct ModeParam36 : PageView {
  static constexpr int size = 8;

  // clang-format off
  RW(getACBINH,              setACBINH,              u8(2).mask(0x80))
  WO(                        setADRCINH,             u8(2).mask(0x40))
  RW(getDYNASPAE,            setDYNASPAE,            u8(2).mask(0x30))
  RW(getDRCMode,             setDRCMode,             u8(3).bits(3, 0))
  RW(getRecoveryUnitBlocks,  setRecoveryUnitBlocks,  u16(4))
  RW(getIntervalTime,        setIntervalTime,        u8(7))
  // clang-format on
};

inline constexpr ModePageFactory createModeParam34 =
    makePage<ModeParam, ModeParam34, ModeParam34KX440>;
inline constexpr ModePageFactory createModeParam36 = makePage<ModeParam, ModeParam36>;

}  // namespace qelm
