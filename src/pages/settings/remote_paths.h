// The two paths to a partner array for remote verification: sub-page 0x24 registers or deletes
// the partner and is only written, sub-page 0x25 reports it and is only read.
//
// A KX440 names no controller at its own end: path k is that of controller k.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

// For setMode(); a deletion needs no other field.
enum RemotePathMode : int { kRegisterRemotePath = 0, kDeleteRemotePath = 1 };

template <int L>
struct RemotePathRequestPage : PageView {
  // clang-format off
  //                                KX330            KX440
  static constexpr int size = by<L>(29,              64);
  WO(setMode,                       u8(8))
  WO(setDetectId,             by<L>(u8(11),          none))
  WO(setSerialNo,             by<L>(text(12, 5),     text(24, 9)))
  WO(setSequenceNo,           by<L>(text(16, 5),     text(20, 5)))

  // By path. The KX330's last field lies beyond its least size.
  WO(setPathValid,            by<L>(u8(20).per(5),   u8(32).per(16)))
  WO(setSelfCtlNo,            by<L>(u8(21).per(5),   u8(32).per(16).writes(0)))
  WO(setSelfPortNo,           by<L>(u8(22).per(5),   u8(33).per(16)))
  WO(setOtherCtlNo,           by<L>(u8(23).per(5),   u8(34).per(16)))
  WO(setOtherPortNo,          by<L>(u8(24).per(5),   u8(35).per(16)))
  // clang-format on
};

template <int L>
struct RemotePathPage : PageView {
  // clang-format off
  //                                KX330                 KX440
  static constexpr int size = by<L>(269,                  416);
  RO(getSelfDetectId,         by<L>(u8(7),                none))
  RO(getSelfSerialNo,         by<L>(text(8, 5),           text(12, 9)))
  RO(getSelfSequenceNo,       by<L>(text(12, 5),          text(8, 5)))

  // By partner. Only partner 0 is meaningful: on a KX330 its paths reach into the next entry.
  RO(getValid,                by<L>(u8(16).per(23),       u8(32).per(48)))
  RO(getOtherDetectId,        by<L>(u8(19).per(23),       none))
  RO(getOtherSerialNo,        by<L>(text(20, 5).per(23),  text(40, 9).per(48)))
  RO(getOtherSequenceNo,      by<L>(text(24, 5).per(23),  text(36, 5).per(48)))

  // By partner and path.
  RO(getPathStatus,           by<L>(u8(32).per(23, 5),    u8(48).per(48, 16)))
  RO(getSelfPort,             by<L>(u8(34).per(23, 5),    u8(49).per(48, 16)))
  RO(getOtherCtl,             by<L>(u8(35).per(23, 5),    u8(50).per(48, 16)))
  RO(getOtherPort,            by<L>(u8(36).per(23, 5),    u8(51).per(48, 16)))
  // clang-format on

  int getSelfCtl(int partner, int path) const {
    return L == 0 ? u8(33).per(23, 5).get(getBody(), partner, path) : path;
  }
};

using ModeParam3E24 = RemotePathRequestPage<0>;
using ModeParam3E24KX440 = RemotePathRequestPage<1>;
using ModeParam3E25 = RemotePathPage<0>;
using ModeParam3E25KX440 = RemotePathPage<1>;

inline constexpr ModePageFactory createModeParam3E24 =
    makePage<ModeParam2, ModeParam3E24, ModeParam3E24KX440>;
inline constexpr ModePageFactory createModeParam3E25 =
    makePage<ModeParam2, ModeParam3E25, ModeParam3E25KX440>;

}  // namespace qelm
