// Sub-pages 0x07, 0x2B, 0x37 and 0x38: formatting logical units, and how far it has come.
#pragma once

#include <array>

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

// Sub-page 0x37, of the KX440: the request to format several logical units.
struct ModeParam3E37KX440 : PageView {
  static constexpr int size = 4120;

  // clang-format off
  WO(setMode,         u8(16))
  WO(setFormatEntry,  u8(24).per(8))  // by logical unit; 1 formats it
  // clang-format on
};

// Why a format failed: the start of its sense data, in the fixed format.
using FormatSense = std::array<uint8_t, 16>;

// The progress tables. They are only read.
template <int L, int Size>
struct FormatProgressPage : PageView {
  static constexpr int size = Size;

  // clang-format off
  //                          0x07, 0x2B         0x38
  RO(getFomatMode,      by<L>(none,              u8(8)))
  RO(getTotalPercent,   by<L>(none,              u8(10)))
  RO(getRestTime,       by<L>(none,              u32(12)))

  // By logical unit. Despite its name, the progress counts in 65536ths.
  RO(getEntry,          by<L>(none,              u8(16).per(32)))
  RO(getFormatStatus,   by<L>(u8(8).per(20),     u8(17).per(32)))
  RO(getFormatPercent,  by<L>(u16(10).per(20),   u16(18).per(32)))
  RO(getSenseByte,      by<L>(u8(12).per(20, 1), u8(20).per(32, 1)))
  // clang-format on

  // Byte by byte, since a raw field must not end with the page, as the last unit's does.
  FormatSense getSSB(int lu) const {
    FormatSense sense{};
    int index = 0;
    for (uint8_t& byte : sense) byte = static_cast<uint8_t>(getSenseByte(lu, index++));
    return sense;
  }
};

using ModeParam3E07 = FormatProgressPage<0, 1288>;
using ModeParam3E2B = FormatProgressPage<0, 2568>;
using ModeParam3E07KX440 = FormatProgressPage<0, 10248>;
using ModeParam3E38KX440 = FormatProgressPage<1, 16400>;
using ModeParam3E37 = ModeParam3E37KX440;
using ModeParam3E38 = ModeParam3E38KX440;

inline constexpr ModePageFactory createModeParam3E07 =
    makePage<ModeParam2, ModeParam3E07, ModeParam3E07KX440>;
inline constexpr ModePageFactory createModeParam3E2B = makePage<ModeParam2, ModeParam3E2B>;
inline constexpr ModePageFactory createModeParam3E37 = makePage<ModeParam2, ModeParam3E37KX440>;
inline constexpr ModePageFactory createModeParam3E38 = makePage<ModeParam2, ModeParam3E38KX440>;

}  // namespace qelm
