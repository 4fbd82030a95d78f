// A diagnostic page: the request of SEND DIAGNOSTIC, or what RECEIVE DIAGNOSTIC RESULTS brought.
// Field offsets count from byte 0, the page code.
#pragma once

#include <optional>

#include "core/result.h"
#include "pages/page_codes.h"
#include "pages/param.h"

namespace qelm {

class DiagParam : public ParamPG {
 public:
  // A result that comes in pieces has this much before the data of each.
  static constexpr int kPieceHeaderLength = 16;

  using ParamPG::ParamPG;

  // A request of `total` bytes, zero but for its code and length.
  DiagParam(DiagPageCode code, int total);

  // The result that the bytes are; nothing for an unknown page.
  static std::optional<DiagParam> getDiagParam(OwnedBytes data, Revision micro);

  int getSize() const override { return buffer_.getLength(); }
  int getPageCode() const override { return buffer_.get(0); }
  int getLength() const override { return buffer_.getShort(2); }
  void setLength(int length) { buffer_.setShort(2, length); }

  // Joins the data of a later piece to this result; kProtocolError when it has none.
  Result append(Bytes piece);
};

}  // namespace qelm
