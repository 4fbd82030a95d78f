// Page 0x30: the role of every drive position. It is only read.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

template <int L>
struct DriveConfigurationPage : PageView {
  // clang-format off
  //                                    KX110, KX220       KX330              KX440
  static constexpr int size =     by<L>(64,                112,               240);
  RO(getNumberOfSpareDiskDrives,        u8(4).bits(4, 0))
  RO(getSpareDiskMode,                  u8(4).bits(7, 5))
  RO(getNumberOfRows,             by<L>(none,              none,              u8(5)))

  // By row and slot. The twelve slots of a small KX330 run on into the bytes of row 1.
  RO(getDriveConfiguration,       by<L>(u8(8).per(8, 1),   u8(8).per(10, 1),  u8(8).per(15, 1)))
  // clang-format on

  // Whether the position may hold a data drive.
  bool isUsedDataDisk(int row, int slot) const {
    switch (getKXType()) {
      case kKX110: return slot <= 4 && row <= 3;
      case kKX220: return slot <= 4 && row <= 5;
      default: return true;
    }
  }

  // The older models keep their spares in fixed positions.
  bool isSpareDisk(int row, int slot) const {
    constexpr int kRoleBits = 0x70;
    constexpr int kSpareRole = 0x40;
    switch (getKXType()) {
      case kKX110: return slot == 4 && row == 4;
      case kKX220: return slot == 5 && (row == 0 || row == 1);
      default: return (getDriveConfiguration(row, slot) & kRoleBits) == kSpareRole;
    }
  }
};

using ModeParam30 = DriveConfigurationPage<0>;
using ModeParam30KX330 = DriveConfigurationPage<1>;
using ModeParam30KX440 = DriveConfigurationPage<2>;

inline constexpr ModePageFactory createModeParam30 =
    makePage<ModeParam, ModeParam30, ModeParam30KX330, ModeParam30KX440>;

}  // namespace qelm
