// Sub-page 0x81 of the KX440: the hosts that are registered on each port, by world-wide name.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

struct ModeParam3E81KX440 : PageView {
  static constexpr int size = 65616;
  static constexpr int kController = 32800;
  static constexpr int kPort = 16400;
  static constexpr int kHost = 128;

  // The entries that a port has room for, whatever getPermissionCount() claims.
  static constexpr int kHostSlots = 128;

  // clang-format off
  // By controller and port.
  RW(getLUNSecurity,      setLUNSecurity,     u8(16).per(kController, kPort))
  RW(getPermissionCount,  setPermissionCount, u8(17).per(kController, kPort))
  RW(getSecurityChkLv,    setSecurityChkLv,   u8(18).per(kController, kPort))
  RW(getHGSecurity,       setHGSecurity,      u8(19).per(kController, kPort))

  // By controller, port and host. The host-group number counts when bit 0 of the flag is set.
  RW(getNodeName,         setNodeName,        hex(32, 16).per(kController, kPort, kHost))
  RW(getPortName,         setPortName,        hex(40, 16).per(kController, kPort, kHost))
  RW(getSecurityBitmap,   setSecurityBitmap,  raw(48, 64).per(kController, kPort, kHost))
  RW(getWWName,           setWWName,          text(112, 9).per(kController, kPort, kHost))
  RW(getHostFlag,         setHostFlag,        u8(120).per(kController, kPort, kHost))
  RW(getHGNumber,         setHGNumber,        u8(121).per(kController, kPort, kHost))
  // clang-format on
};

using ModeParam3E81 = ModeParam3E81KX440;

inline constexpr ModePageFactory createModeParam3E81 = makePage<ModeParam2, ModeParam3E81>;

}  // namespace qelm
