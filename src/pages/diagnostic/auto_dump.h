// Diagnostic page 0xF6: the dump that a controller takes by itself, block by block.
#pragma once

#include "pages/diagnostic/diag_param.h"
#include "pages/field.h"

namespace qelm {

struct DiagParamF6 : PageView {
  // clang-format off
  WO(setTransLength,  u16(4))
  WO(setBlockNumber,  u16(6))
  WO(setController,   u8(9).bit(7))
  // clang-format on
};

// The first bytes of a dump. They begin with its stamp: the time at which it was taken.
struct DumpHeader : PageView {
  static constexpr int size = 16;
  static constexpr int kStampLength = 6;
  static constexpr int kFlagEnd = 12;

  // clang-format off
  RO(getYear,     bcd(0))  // within the century
  RO(getMonth,    bcd(1))  // 0 when there is no dump
  RO(getDate,     bcd(2))
  RO(getHours,    bcd(3))
  RO(getMinutes,  bcd(4))
  RO(getSeconds,  bcd(5))
  RO(getFlag,     u32(8))
  // clang-format on
};

inline DiagParam createDiagParamF6(int ctl, int block, int length) {
  DiagParam page{kAutoDumpDiag, 10};
  const DiagParamF6 request{page};
  request.setTransLength(length);
  request.setBlockNumber(block);
  request.setController(ctl);
  return page;
}

}  // namespace qelm
