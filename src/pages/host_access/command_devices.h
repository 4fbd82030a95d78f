// Sub-page 0x20: the two logical units through which hosts send commands to the array itself.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

template <int L>
struct CommandDevicePage : PageView {
  // clang-format off
  //                                                             KX330         KX440
  static constexpr int size =                              by<L>(29,           32);
  WO(setMode,                                                    u8(8))
  RW(getSequenceNumber,         setSequenceNumber,         by<L>(text(20, 5),  none))

  // By command device.
  static constexpr int kLuBits =                           by<L>(8,            16);
  RW(getCommandDeviceValid,     setCommandDeviceValid,           u8(12).per(4))
  RW(getCommandDeviceLuNo,      setCommandDeviceLuNo,      by<L>(u8(13),       u16(13)).per(4))
  RW(getCommandDeviceSecurity,  setCommandDeviceSecurity,  by<L>(u8(14),       none).per(4))
  // clang-format on
};

using ModeParam3E20 = CommandDevicePage<0>;
using ModeParam3E20KX440 = CommandDevicePage<1>;

inline constexpr ModePageFactory createModeParam3E20 =
    makePage<ModeParam2, ModeParam3E20, ModeParam3E20KX440>;

}  // namespace qelm
