// Page 0x33: the array's status as one controller sees it. It is only read.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

// Bit 7 of the controller condition.
inline constexpr int kDualConfiguration = 0x80;

template <int L>
struct StatusPage : PageView {
  PageShape getShape() const { return {.size = by<L>(240, 448, 992), .shortLength = L == 0}; }

  // clang-format off
  //                                         KX110, KX220               KX330                      KX440
  RO(getControllerCondition,           by<L>(u8(2),                     u8(3),                     u8(176)))
  RO(getDeviceType,                    by<L>(u8(9),                     u8(385),                   u8(3)))
  RO(getArrayActionMode,               by<L>(u8(12).bits(1, 0),         u8(386),                   u8(4)))
  RO(getSerialNumber,                  by<L>(none,                      text(456, 5),              text(96, 9)))
  RO(getCurrentSystemVersion,          by<L>(text(191, 7),              text(392, 7),              text(8, 7)))
  RO(getPairCTLCurrentSystemVersion,   by<L>(text(218, 7),              text(408, 7),              text(24, 7)))
  RO(getMaxSlotNumber,                 by<L>(u8(7),                     u8(384),                   u8(179)))
  RO(getACCondition,                   by<L>(u8(8).bits(3, 0),          none,                      none))
  RO(getUPS,                           by<L>(u8(11).bit(0),             none,                      none))
  RO(getCurrentSystemDrivePortNumber,  by<L>(u8(190).bits(7, 4),        none,                      none))
  RO(getCurrentSystemDriveRowNumber,   by<L>(u8(190).bits(3, 0),        none,                      none))
  RO(getSystemDriveStatus,             by<L>(u8(197).per(1),            none,                      none))

  // By controller. The KX330's gateways and serial number lie beyond its least size.
  RO(getFlashMicrocodeVersion,         by<L>(text(224, 4).per(3),       text(416, 7).per(8),       text(32, 7).per(8)))
  RO(getCurrentIPAddress,              by<L>(u32(98).per(4),            u32(432).per(4),           u32(48).per(8)))
  RO(getCurrentSubNetMask,             by<L>(u32(106).per(4),           u32(440).per(4),           u32(64).per(8)))
  RO(getDefaultGateway,                by<L>(u32(114).per(4),           u32(448).per(4),           u32(80).per(8)))

  // By slot; on a KX440 by controller and slot.
  RO(getCacheOption,                   by<L>(u8(202).per(1),            u8(8).per(1),              u8(180).per(2, 1)).bits(7, 5))
  RO(getCacheCondition,                by<L>(u8(202).per(1),            u8(8).per(1),              u8(180).per(2, 1)).bits(4, 3))

  // KX110, KX220: one of two bit sets. KX330: by (eight parts, part). KX440: by (unit, part).
  RO(getPSEquip,                       by<L>(none,                      flags(19).per(-1),         flags(224).per(1)))
  RO(getPSCondition,                   by<L>(u8(3).per(1),              flags(23).per(-1),         flags(240).per(1)))
  RO(getFanEquip,                      by<L>(none,                      flags(6).per(0),           flags(192).per(1)))
  RO(getFanCondition,                  by<L>(u8(5).bits(6, 0).per(1),   flags(7).per(0),           flags(208).per(1)))
  RO(getENCEquip,                      by<L>(none,                      flags(27).per(-1),         flags(256).per(1)))
  RO(getENCCondition,                  by<L>(none,                      flags(31).per(-1),         flags(272).per(1)))
  RO(getLoopEquipFlag,                 by<L>(none,                      flags(32),                 flags(288)))
  RO(getLoopConditionFlag,             by<L>(none,                      flags(33),                 flags(289)))

  // By row and port.
  RO(getDriveStatus,                   by<L>(nibbles(15).per(3),        nibbles(48).per(5),        nibbles(304).per(8)))
  RO(getDataStatusWord,                by<L>(u16(34).per(10, 2),        u16(104).per(20, 2),       u16(432).per(30, 2)).mask(0xFFFF))
  RO(getDataStatusNibbleKX110,         by<L>(nibbles(30).per(40, 8),    none,                      none))

  // By spare; kNoPosition when it stands in for no drive.
  RO(getSpareRow,                      by<L>(u8(94).per(2),             none,                      none))
  RO(getSparePort,                     by<L>(u8(95).per(2),             none,                      none))
  // clang-format on

  static constexpr int kNoPosition = 255;
  static constexpr int kNoStatus = 0xFFFF;

  // The answering controller; -1 where the page does not say.
  int getControllerNumber() const { return getBody().get(by<L>(-1, 387, 5)); }

  // Seconds that a reboot, and a microcode replacement, take; 0 when a KX440 does not say.
  int getKXRebootTime() const { return L == 2 ? u16(108).mask(0xFFFF).get(getBody()) : 120; }
  int getKXReplaceTime() const { return L == 2 ? u16(110).mask(0xFFFF).get(getBody()) : 60; }

  int getBatteryCondition() const {
    if (getKXType() == kKX110) return u8(2).bits(1, 0).get(getBody());
    return u8(by<L>(10, 4, 177)).bits(5, 0).get(getBody());
  }

  int getLoopEquip(int ctl, int loop) const { return getLoopEquipFlag(2 * ctl + loop); }
  int getLoopCondition(int ctl, int loop) const { return getLoopConditionFlag(2 * ctl + loop); }

  int getDataStatus(int row, int port) const {
    if constexpr (L == 0) {
      if (getKXType() == kKX110) return getDataStatusKX110(row, port);
    }
    return getDataStatusWord(row, port);
  }

  // The KX110 keeps sixteen status codes per position; the result has a bit for each that occurs.
  int getDataStatusKX110(int row, int port) const {
    int codes = 0;
    for (int i = 0; i < 16; ++i) codes |= 1 << getDataStatusNibbleKX110(row, port, i);
    return codes;
  }

  // The position that a spare stands in for, and that position's data status.
  struct RestoStatus {
    int status = kNoStatus;
    int row = kNoPosition;
    int port = kNoPosition;
  };

  // The later models keep this on a sub-page of its own.
  RestoStatus getRestoStatus(int spare) const requires(L == 0) {
    constexpr int kSparePort = 5;
    constexpr int kOnSparePort = 0x8000;
    if (getKXType() == kKX110 || !getMicro().isAtLeast("0404")) return findRestoredPosition();

    const int row = getSpareRow(spare);
    const int port = getSparePort(spare);
    if (row == kNoPosition || port == kNoPosition) return {kNoStatus, row, port};
    return {getDataStatus(row, port) + (port == kSparePort ? kOnSparePort : 0), row, port};
  }

  // Old microcode has no table of spares. With no match, the status is that of the last position.
  RestoStatus findRestoredPosition() const {
    constexpr int kRestoring = 0x72;
    constexpr int kDataPorts = 5;
    const int rows = getKXType() == kKX110 ? 4 : 6;
    int status = kNoStatus;
    for (int row = 0; row < rows; ++row) {
      for (int port = 0; port < kDataPorts; ++port) {
        status = getDataStatus(row, port);
        if (status & kRestoring) return {status, row, port};
      }
    }
    return {.status = status};
  }
};

using ModeParam33 = StatusPage<0>;
using ModeParam33KX330 = StatusPage<1>;
using ModeParam33KX440 = StatusPage<2>;

inline constexpr ModePageFactory createModeParam33 =
    makePage<ModeParam2, ModeParam33, ModeParam33KX330, ModeParam33KX440>;

// Calls `visit` with the layout of the page's own model.
auto visitStatusPage(const ModeParam& page, auto visit) {
  return visitLayout<ModeParam33, ModeParam33KX330, ModeParam33KX440>(page, visit);
}

}  // namespace qelm
