// Sub-pages 0x16 and 0x2F: the table of logical units.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

// The two KX330 tables differ in their length alone.
template <int L, int Size>
struct LuTablePage : PageView {
  static constexpr int size = Size;
  static constexpr int kStride = by<L>(128, 32);

  // clang-format off
  //                                                          KX330    KX440
  RW(getDefinedLuCount,      setDefinedLuCount,         by<L>(u8(8),   u16(8)))
  RW(getLastDefinedLuNumber, setLastDefinedLuNumber,    by<L>(u8(9),   u16(10)))

  // By entry; condition 1 marks one that is not defined. Past the page, the current controller
  // reads as -1 and the other nibbles as 15.
  RW(getLuNumber,            setLuNumber,               by<L>(u8(16),  u16(16)).per(kStride))
  RO(getCurrentController,                              by<L>(u8(17),  u8(18)).shifted(4).per(kStride))
  RO(getDefaultController,                              by<L>(u8(17),  u8(18)).bits(3, 0).per(kStride))
  RO(getLuCondition,                                    by<L>(u8(18),  u8(19)).bits(3, 0).per(kStride))
  RW(getRgNumber,            setRgNumber,               by<L>(u8(19),  u8(20)).per(kStride))
  RW(getRaidLevel,           setRaidLevel,              by<L>(u8(20),  u8(21)).per(kStride))
  RW(getLuValidStatus,       setLuValidStatus,          by<L>(u8(21),  u8(22)).per(kStride))
  RW(getRaidGroupLastLu,     setRaidGroupLastLu,        by<L>(u8(22),  u8(23)).per(kStride))
  RW(getLuCapacity,          setLuCapacity,                   u32(24).per(kStride))
  RW(getStagingSize,         setStagingSize,                  u16(28).per(kStride))

  // The maintenance edits, which the KX440 does not take, treat these as whole bytes.
  WO(setControllers,                                    by<L>(u8(17),  none).per(kStride))
  RW(getLuConditionByte,     setLuConditionByte,        by<L>(u8(18),  none).per(kStride))
  // clang-format on
};

using ModeParam3E16 = LuTablePage<0, 8205>;
using ModeParam3E2F = LuTablePage<0, 16400>;
using ModeParam3E16KX440 = LuTablePage<1, 16400>;

inline constexpr ModePageFactory createModeParam3E16 =
    makePage<ModeParam2, ModeParam3E16, ModeParam3E16KX440>;
inline constexpr ModePageFactory createModeParam3E2F = makePage<ModeParam2, ModeParam3E2F>;

}  // namespace qelm
