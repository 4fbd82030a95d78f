// Sub-page 3E34 of the KX440: the names by which hosts know the array and its controllers.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

struct ModeParam3E34KX440 : PageView {
  static constexpr int size = 112;

  // clang-format off
  RW(getEquipmentID,   setEquipmentID,   text(16, 5))

  // By controller.
  RW(getCtlNameMode,   setCtlNameMode,   u8(48).bit(0).per(32))
  RW(getCtlNameFront,  setCtlNameFront,  text(49, 9).per(32))
  RO(getCtlNameRear,                     text(57, 3).per(32))
  // clang-format on
};
using ModeParam3E34 = ModeParam3E34KX440;

inline constexpr ModePageFactory createModeParam3E34 = makePage<ModeParam2, ModeParam3E34KX440>;

}  // namespace qelm
