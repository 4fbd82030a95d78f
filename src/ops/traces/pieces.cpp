#include "ops/traces/pieces.h"

#include <algorithm>

#include "core/clock.h"
#include "pages/diagnostic/piece.h"

namespace qelm {

Result readPieces(const PieceSeries& series, const std::function<Result(Bytes)>& sink) {
  int64_t room = series.limit;
  for (int number = 0;; ++number) {
    const auto page = series.fetch(number);
    if (!page) return page.error();
    const DiagPiece piece{*page};
    if (!piece.hasHeader()) return kProtocolError;

    const Bytes data = piece.getData();
    const int taken = static_cast<int>(std::min<int64_t>(data.getLength(), room));
    if (Result rc = sink(data.getRange(0, taken))) return rc;
    room -= taken;

    if (!piece.getEnd() || room == 0) return kSuccess;
    if (number == UINT16_MAX) return kProtocolError;
    if (series.pauseSeconds > 0) csleep(series.pauseSeconds);
  }
}

}  // namespace qelm
