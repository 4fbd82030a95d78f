// Sub-page 3E12: the spare drives, and the drives that they stand in for. It is only read.
#pragma once

#include <algorithm>
#include <optional>

#include "pages/drives/drive_position.h"
#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

template <int L>
struct SpareDrivePage : PageView {
  // clang-format off
  //                                   other models  KX440
  static constexpr int size =    by<L>(48,           128);
  static constexpr int kSlots =  by<L>(5,            15);
  RO(getSpareNumber,                   u8(7))

  // By spare.
  RO(getSpareStatus,                   u8(8).per(8))
  RO(getHDUNumber,                     u8(10).per(8))
  RO(getUnitNumber,                    u8(11).per(8))
  RO(getRecoveryHDUNumber,             u8(12).per(8))
  RO(getRecoveryUnitNumber,            u8(13).per(8))
  // clang-format on

  // The drive that the spare at a position stands in for; nothing for an idle or unlisted spare.
  std::optional<DrivePosition> getRecoveryPosition(DrivePosition spare) const {
    constexpr int kStandingIn = 2;
    for (int i = 0; i < std::min(getSpareNumber(), kSlots); ++i) {
      if (DrivePosition{getUnitNumber(i), getHDUNumber(i)} != spare) continue;
      if (getSpareStatus(i) != kStandingIn) break;
      return DrivePosition{getRecoveryUnitNumber(i), getRecoveryHDUNumber(i)};
    }
    return std::nullopt;
  }
};

using ModeParam3E12 = SpareDrivePage<0>;
using ModeParam3E12KX440 = SpareDrivePage<1>;

inline constexpr ModePageFactory createModeParam3E12 =
    makePage<ModeParam2, ModeParam3E12, ModeParam3E12KX440>;

}  // namespace qelm
