// Sub-page 3E08: what every drive says about itself. It is only read.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

template <int L>
struct DriveInquiryPage : PageView {
  PageShape getShape() const { return {.size = by<L>(isKX220() ? 1736 : 4816, 10816)}; }
  int getEntryCount() const { return by<L>(isKX220() ? 36 : 100, 225); }

  // clang-format off
  // By entry. An entry names its own position.
  RO(getHDUNumber,   u8(8).per(48))
  RO(getUnitNumber,  u8(9).per(48))
  RO(getVendorID,    text(16, 9).per(48))
  RO(getProductID,   text(24, 17).per(48))
  RO(getRevision,    text(40, 5).per(48))
  RO(getLastLBA,     u32(44).per(48))
  // clang-format on

  bool isKX220() const { return getKXType() == kKX220; }
};

using ModeParam3E08 = DriveInquiryPage<0>;
using ModeParam3E08KX440 = DriveInquiryPage<1>;

inline constexpr ModePageFactory createModeParam3E08 =
    makePage<ModeParam2, ModeParam3E08, ModeParam3E08KX440>;

}  // namespace qelm
