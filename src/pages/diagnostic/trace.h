// Diagnostic page 0xF8: a controller's trace, piece by piece.
#pragma once

#include "pages/diagnostic/diag_param.h"
#include "pages/field.h"

namespace qelm {

struct DiagParamF8 : PageView {
  // clang-format off
  WO(setAcquireArea,  u8(4))
  WO(setTraceKind,    u8(5))
  WO(setTransLength,  u16(6))
  WO(setTransNumber,  u16(8))
  WO(setController,   u8(11).bit(7))
  // clang-format on
};

inline DiagParam createDiagParamF8(int area, int kind, int length, int number, int ctl) {
  DiagParam page{kTraceDiag, 12};
  const DiagParamF8 request{page};
  request.setAcquireArea(area);
  request.setTraceKind(kind);
  request.setTransLength(length);
  request.setTransNumber(number);
  request.setController(ctl);
  return page;
}

}  // namespace qelm
