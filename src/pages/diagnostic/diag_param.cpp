#include "pages/diagnostic/diag_param.h"

namespace qelm {

DiagParam::DiagParam(DiagPageCode code, int total) : ParamPG(createBytes(total), {}) {
  constexpr int kHeaderLength = 4;
  buffer_.set(0, code);
  setLength(total - kHeaderLength);
}

std::optional<DiagParam> DiagParam::getDiagParam(OwnedBytes data, Revision micro) {
  switch (data.get(0)) {
    case kDriveCommandDiag:
    case kMemoryDiag:
    case kMemoryAreasDiag:
    case kAutoDumpDiag:
    case kStatisticsDiag:
    case kTraceDiag:
    case kFloppyTestDiag: return DiagParam{std::move(data), micro};
    default: return std::nullopt;
  }
}

Result DiagParam::append(Bytes piece) {
  if (piece.getLength() <= kPieceHeaderLength) return kProtocolError;
  buffer_.append(piece.getRange(kPieceHeaderLength));
  return kSuccess;
}

}  // namespace qelm
