// Sub-page 0x80 of the KX440: which logical unit each host group sees under each of its 256 LUNs.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

struct ModeParam3E80KX440 : PageView {
  static constexpr int size = 262160;

  // clang-format off
  // Bit 4 x controller + port: the port has host-group security on.
  RO(getSecurity,                     u8(13))
  RW(getMappingMode,  setMappingMode, u8(14).stores(0x01))
  WO(setCtrlFlag,                     u8(15).stores(0x03))

  // By controller, port, host group and LUN; -1 where nothing is mapped.
  RW(getLuMapping,    setLuMapping,   u16(16).noneIs(0xFFFF).per(131072, 65536, 512, 2))
  // clang-format on
};

using ModeParam3E80 = ModeParam3E80KX440;

inline constexpr ModePageFactory createModeParam3E80 = makePage<ModeParam2, ModeParam3E80>;

}  // namespace qelm
