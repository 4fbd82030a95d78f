// Reading what a controller hands out in numbered pieces: automatic dumps and traces.
#pragma once

#include <cstdint>
#include <functional>

#include "core/result.h"
#include "pages/diagnostic/diag_param.h"

namespace qelm {

inline constexpr int kLanPieceLength = 32000;

struct PieceSeries {
  std::function<Outcome<DiagParam>(int number)> fetch;
  int pauseSeconds = 0;       // between two pieces
  int64_t limit = INT64_MAX;  // no more bytes than this are taken or asked for
};

// Hands the data of each piece to `sink` as it arrives; the sink's failure ends the series.
// kProtocolError for a piece without its header, and for more pieces than can be numbered.
Result readPieces(const PieceSeries& series, const std::function<Result(Bytes)>& sink);

}  // namespace qelm
