// Sub-page 0x18: the host-port options that are in force now.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"
#include "pages/settings/hp_support.h"

namespace qelm {

// The options of one controller.
struct ModeParam3E18 : PageView {
  static constexpr int size = 29;  // although the fields reach byte 85

  // clang-format off
  WO(setFDBackup,                         u8(7).mask(0x80))

  // By port.
  RW(getPortOption1,    setPortOption1,   u8(8).per(32))
  RW(getPortOption2,    setPortOption2,   u16(10).writes(0xBFFE).per(32))
  RW(getPortOption3,    setPortOption3,   u32(12).writes(0xFE00E000).per(32))

  RW(getCtrlNameMode,   setCtrlNameMode,  u8(75))
  RW(getCtrlNameFront,  setCtrlNameFront, text(76, 9))
  RO(getCtrlNameRear,                     text(84, 3))
  // clang-format on

  // Whether all that can be written has arrived; the front of the name comes last.
  bool holdsAllSettings() const {
    constexpr int kEndOfNameFront = 84;
    return getBody().getLength() >= kEndOfNameFront;
  }

  int getHPSupport() const { return hasHPSupport(*this); }
};

// The options of both controllers, most of them per host group.
struct ModeParam3E18KX440 : PageView {
  static constexpr int size = 8296;
  static constexpr int kController = 4144;
  static constexpr int kPort = 2064;
  static constexpr int kGroup = 16;

  // clang-format off
  // Bit 4 x controller + port: the port has host-group security on.
  RO(getSecurity,                               u8(7))

  // By controller and port.
  RW(getLipMode,           setLipMode,          u16(24).stores(0xE000).per(kController, kPort))
  RW(getPortCommonOption,  setPortCommonOption, u32(28).stores(0x80000000).per(kController, kPort))

  // By controller, port and host group; option 2 is read by word, 0 or 1.
  RW(getPortOption1,       setPortOption1,      u32(40).per(kController, kPort, kGroup))
  RO(getPortOption2,                            u32(44).per(kController, kPort, kGroup, 4))
  WO(setPortOption2Word0,                       u32(44).writes(0).per(kController, kPort, kGroup))
  WO(setPortOption2Word1,                       u32(48).writes(0xB076E).per(kController, kPort, kGroup))
  RW(getPortOption3,       setPortOption3,      u32(52).writes(0x1E000000).per(kController, kPort, kGroup))
  // clang-format on

  int setPortOption2(int ctl, int port, int group, uint32_t word0, uint32_t word1) const {
    const int result = setPortOption2Word0(ctl, port, group, word0);
    return result != 0 ? result : setPortOption2Word1(ctl, port, group, word1);
  }
};

inline constexpr ModePageFactory createModeParam3E18 =
    makePage<ModeParam2, ModeParam3E18, ModeParam3E18KX440>;

}  // namespace qelm
