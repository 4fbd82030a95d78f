#include "pages/diagnostic/statistics.h"

namespace qelm {
namespace {

constexpr int kPieceDataLength = 0x7800;

// Before the KX330 a request has neither kind nor pieces.
template <int L>
struct Request : PageView {
  // clang-format off
  static constexpr int size =  by<L>(6,             12);
  WO(setSelector,              u8(4))
  WO(setKind,                  by<L>(none,          u8(5)))
  WO(setTransLength,           by<L>(none,          u16(6)))
  WO(setPiece,                 by<L>(none,          u16(8)))
  WO(setController,            by<L>(u8(5).bit(7),  u8(11).bit(7)))
  // clang-format on
};

struct ResultHeader : PageView {
  RO(getKind, u8(9))
};

template <int L>
DiagParam createRequest(int selector, int ctl) {
  DiagParam page{kStatisticsDiag, Request<L>::size};
  const Request<L> request{page};
  request.setSelector(selector);
  request.setController(ctl);
  return page;
}

}  // namespace

DiagParam createDiagParamF7(int selector, int ctl, int piece, int kind) {
  DiagParam page = createRequest<1>(selector, ctl);
  const Request<1> request{page};
  request.setKind(kind);
  request.setTransLength(kPieceDataLength);
  request.setPiece(piece);
  return page;
}

DiagParam createDiagParamF7(int selector, int ctl, int piece, const Revision& micro) {
  if (micro.getKXType() != kKX330) return createRequest<0>(selector, ctl);
  return createDiagParamF7(selector, ctl, piece,
                           micro.is128LUMode() ? kAllStatistics128Lus : kAllStatistics);
}

bool isStatisticsKind(const DiagParam& result, StatisticsKind kind) {
  if (result.getKXType() != kKX330) return true;
  const auto formOf = [](int code) {
    return code == kCommandsOfLowLus || code == kCommandsOfHighLus ? code : kAllStatistics;
  };
  return formOf(ResultHeader{result}.getKind()) == formOf(kind);
}

}  // namespace qelm
