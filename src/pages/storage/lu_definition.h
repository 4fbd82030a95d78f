// Pages 0x31 and 0x37, which exist once per logical unit: the LUN of the command chooses it.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

// Page 0x31: where a logical unit lies, and the requests that define, change and delete it.
struct ModeParam31 : PageView {
  // The page always goes out with the microcode's block length, whatever its header held.
  PageShape getShape() const {
    return {.size = 16, .blockLength = getMicro()[0] == '1' ? 520 : 512};
  }

  // clang-format off
  WO(setLUSet,                                    u8(2).bit(7))
  RO(getCurrentController,                        u8(2).bits(6, 4))
  WO(setCTLChg,                                   u8(2).bit(3))
  RW(getDefaultController, setDefaultController,  u8(2).bits(2, 0))
  WO(setInit,                                     u8(3).bit(7))
  WO(setLUExt,                                    u8(3).bit(6))
  WO(setLUDel,                                    u8(3).bit(5))
  RW(getRG,                setRGNumber,           u8(4))
  RW(getBlockAlloc,        setBlockAlloc,         u32(8))
  RW(getStaging,           setStaging,            u16(12))
  // clang-format on
};

// Page 0x37: the state of a logical unit's data; condition 1 says that it is not defined.
struct ModeParam37 : PageView {
  static constexpr int size = 16;

  RW(getDataCondition, setDataCondition, u8(2).bits(3, 0).clearsRest())
};

inline constexpr ModePageFactory createModeParam31 = makePage<ModeParam, ModeParam31>;
inline constexpr ModePageFactory createModeParam37 = makePage<ModeParam, ModeParam37>;

}  // namespace qelm
