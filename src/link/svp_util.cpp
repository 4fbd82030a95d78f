#include "link/svp_util.h"

#include <algorithm>
#include <climits>

#include "link/svp_commands.h"
#include "pages/catalogue.h"

namespace qelm {

Result SVPUtil::startConnection(SVPOperation& operation, SenseReceiver* receiver) {
  operation.setAddressing(target_.getConnectType(), target_.getKXType());
  const Result rc = connection_.start(operation, target_.getCurrentController());
  if (receiver && isArrayCode(rc)) receiver->setReqSense(operation.removeReqSense());
  return rc;
}

Outcome<ModePage> SVPUtil::modeSense(PageId id, SenseReceiver* receiver) {
  auto page = modeSenseAny(id, receiver);
  if (page && !sharesLayout((*page)->getId(), id)) return kProtocolError;
  return page;
}

Outcome<ModePage> SVPUtil::modeSenseAny(PageId id, SenseReceiver* receiver) {
  auto data = id.isSplit() ? modeSenseSplit(id, receiver) : modeSensePiece(id, 0, receiver);
  if (!data) return data.error();

  const auto create = isGroup2(id) ? getModeParam2 : getModeParam;
  ModePage page = create(std::move(*data), target_.getMicro());
  if (!page || page->getBody().getLength() < page->getSize() || !page->checkSum()) {
    return kProtocolError;
  }
  return page;
}

Outcome<OwnedBytes> SVPUtil::modeSensePiece(PageId id, int piece, SenseReceiver* receiver) {
  SVPModeSense command{id, piece};
  if (Result rc = startConnection(command, receiver)) return rc;
  return command.getParam();
}

// The first piece states how many bytes follow its length field. That number comes from the wire,
// so the buffer only grows with what really arrives.
Outcome<OwnedBytes> SVPUtil::modeSenseSplit(PageId id, SenseReceiver* receiver) {
  constexpr int kLengthOffset = ModeParam2::kHeaderLength + 4;
  constexpr int kLengthEnd = kLengthOffset + 4;

  auto joined = modeSensePiece(id, 0, receiver);
  if (!joined) return joined;
  // A missing field reads as all ones; and what fits an int needs no piece index above 16 bits.
  const uint32_t following = joined->getLong(kLengthOffset);
  if (following > INT_MAX - kLengthEnd) return kProtocolError;
  const int total = static_cast<int>(following) + kLengthEnd;

  joined->resize(std::min(joined->getLength(), total));
  for (int piece = 1; piece <= (total - 1) / kPagePieceLength; ++piece) {
    const auto data = modeSensePiece(id, piece, receiver);
    if (!data) return data.error();
    joined->append(data->getRange(0, total - joined->getLength()));
  }
  if (joined->getLength() < total) return kProtocolError;
  return joined;
}

Result SVPUtil::modeSelect(ModeParam& page, int lun, SenseReceiver* receiver) {
  page.setPageCode(page.getPageCode());  // drops the flags that MODE SENSE returned beside it
  if (page.getId().isSplit()) return modeSelectSplit(page, lun, receiver);
  SVPModeSelect command{page, lun};
  return startConnection(command, receiver);
}

Result SVPUtil::modeSelectSplit(ModeParam& page, int lun, SenseReceiver* receiver) {
  const int lastPiece = (page.getBytes().getLength() - 1) / kPagePieceLength;
  for (int piece = 0; piece <= lastPiece; ++piece) {
    SVPModeSelect command{page, lun, piece};
    if (Result rc = startConnection(command, receiver)) return rc;
  }
  return kSuccess;
}

Outcome<DiagParam> SVPUtil::diagnostic(const DiagParam& request, int lun) {
  SVPDiagnostic command{request, lun};
  if (Result rc = startConnection(command)) return rc;
  auto data = command.getRecvParam();
  if (!data) return kProtocolError;
  auto result = DiagParam::getDiagParam(std::move(*data), target_.getMicro());
  if (!result || result->getPageCode() != request.getPageCode()) return kProtocolError;
  return std::move(*result);
}

Outcome<int> SVPUtil::reqSense(int lun) {
  SVPReqSense command{lun};
  if (Result rc = startConnection(command)) return rc;
  const auto sense = command.getParam();
  return sense ? sense->getSenseKeySpecific() : 0;
}

}  // namespace qelm
