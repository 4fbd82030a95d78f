// The logical unit that answers at each target ID and host LUN of a port: the first area of page
// 0x38, and sub-page 0x28, which takes its place in the KX330's 128-LU mode.
//
// Everything is kept twice: set 0 is in effect, set 1 is reserved for the next boot.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

template <int L>
struct TargetMappingArea : PageView {
  // clang-format off
  //                                              0x38                              3E28
  static constexpr auto kModeByte =         by<L>(u8(4),                            u8(7));
  WO(setFDBackup,                           by<L>(u8(3),                            u8(6)).mask(0x80))

  // By port, set, target ID and host LUN; 0xFF where no logical unit answers.
  RW(getLUMappingInfo, setLUMappingInfo,    by<L>(u8(8).per(2048, 1024, 64, 1),     u8(8).per(4096, 2048, 128, 1)))
  // clang-format on

  // Whether the set's table is in use.
  int getLUMapping(int set) const { return mappingFlag(set).get(getBody()); }
  int setLUMapping(int set, int on) const { return mappingFlag(set).set(getBody(), on); }

  // Modes 1 and 2 each raise a bit and leave the other one as it is; any other mode clears both.
  int setCtrlMode(int mode) const {
    switch (mode) {
      case 1: return kModeByte.bit(3).set(getBody(), 1);
      case 2: return kModeByte.bit(2).set(getBody(), 1);
      default: return kModeByte.bits(3, 2).set(getBody(), 0);
    }
  }

 private:
  static constexpr auto mappingFlag(int set) { return kModeByte.bit(set == 0 ? 1 : 0); }
};

struct ModeParam3E28 : TargetMappingArea<1> {
  static constexpr int size = 8208;
};

inline constexpr ModePageFactory createModeParam3E28 = makePage<ModeParam2, ModeParam3E28>;

}  // namespace qelm
