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

inline DiagParam createDiagParamF6(int ctl, int block, int length) {
  DiagParam page{kAutoDumpDiag, 10};
  const DiagParamF6 request{page};
  request.setTransLength(length);
  request.setBlockNumber(block);
  request.setController(ctl);
  return page;
}

}  // namespace qelm
