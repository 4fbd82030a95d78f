// Sub-page 0x39: the system parameters that a KX440 takes without a reboot.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

// The setters store whole words and bytes; the bits that have a meaning follow each row.
struct ModeParam3E39KX440 : PageView {
  static constexpr int size = 1544;

  // clang-format off
  RW(getEOptionCommon,    setEOptionCommon,    u16(8))
  static constexpr int kProcom =               0x1000;
  static constexpr int kWarningReport =        0x0800;
  static constexpr int kHitGuarantee =         0x0200;

  RW(getEOption2Common,   setEOption2Common,   u16(12))
  static constexpr int kNxConnect =            0x8000;
  static constexpr int kAutoReconstruction =   0x4000;
  static constexpr int kForceWriteThrough =    0x2000;
  static constexpr int kChangeLu =             0x1000;
  static constexpr int kMultiStream =          0x0800;
  static constexpr int kMultiStreamWrite =     0x0400;
  static constexpr int kMultiStreamRead =      0x0200;

  RW(getProcessMode2,     setProcessMode2,     u8(16))
  static constexpr int kCommandQueue =         0x08;

  RW(getDebugMode,        setDebugMode,        u8(17))
  static constexpr int kShutdownCheck1 =       0x80;

  RW(getWebTitle,         setWebTitle,         text(19, 33))

  // By controller. Its error output mode is made of two bits in different bytes.
  RW(getCTLConfig,        setCTLConfig,        u8(520).per(512))
  static constexpr int kErrorOutInConfig =     0x08;

  RW(getCTLProcessMode,   setCTLProcessMode,   u8(521).per(512))
  static constexpr int kWriteVerify =          0x20;

  RW(getCTLProcessMode2,  setCTLProcessMode2,  u8(522).per(512))
  static constexpr int kErrorOutInMode2 =      0x10;
  // clang-format on
};
using ModeParam3E39 = ModeParam3E39KX440;

inline constexpr ModePageFactory createModeParam3E39 = makePage<ModeParam2, ModeParam3E39>;

}  // namespace qelm
