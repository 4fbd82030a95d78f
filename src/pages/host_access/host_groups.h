// Sub-page 0x35 of the KX440: the 128 host groups of each host port.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

struct ModeParam3E35KX440 : PageView {
  static constexpr int size = 16400;

  // clang-format off
  // Bit 4 x controller + port: the port has host-group security on.
  RO(getSecurity,             u8(8))

  // By controller, port and host group.
  RW(getHGValid,  setHGValid, u8(16).per(8192, 4096, 32))
  RW(getHGName,   setHGName,  text(24, 9).per(8192, 4096, 32))
  // clang-format on

  int setHGInit(int ctl, int port, int group) const { return setHGValid(ctl, port, group, 0); }
};

using ModeParam3E35 = ModeParam3E35KX440;

inline constexpr ModePageFactory createModeParam3E35 = makePage<ModeParam2, ModeParam3E35>;

}  // namespace qelm
