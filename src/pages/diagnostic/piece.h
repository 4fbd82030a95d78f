// The result of diagnostic pages 0xF6 and 0xF8: one piece of a dump or a trace.
#pragma once

#include "pages/diagnostic/diag_param.h"
#include "pages/field.h"

namespace qelm {

struct DiagPiece : PageView {
  RO(getEnd, u8(14).bit(7))  // despite its name, 1 when more pieces follow

  bool hasHeader() const { return getBody().holds(0, DiagParam::kPieceHeaderLength); }
  Bytes getData() const { return getBody().getRange(DiagParam::kPieceHeaderLength); }
};

}  // namespace qelm
