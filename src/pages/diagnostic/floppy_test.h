// Diagnostic page 0xFC: the self-test of a KX330 controller's floppy drive.
#pragma once

#include "pages/diagnostic/diag_param.h"
#include "pages/field.h"

namespace qelm {

struct DiagParamFC : PageView {
  // clang-format off
  WO(setStartTest,  u8(4))
  RO(getFDStatus,   u8(4))
  RO(getAllData,    raw(0, 47))
  // clang-format on

  static DiagParam create() {
    DiagParam page{kFloppyTestDiag, 16};
    DiagParamFC{page}.setStartTest(1);
    return page;
  }
};

}  // namespace qelm
