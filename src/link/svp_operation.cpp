#include "link/svp_operation.h"

#include <algorithm>
#include <array>

namespace qelm {

using enum MessageCode;

void SVPOperation::setAddressing(InitiatorId initID, Model model) {
  initID_ = initID;
  model_ = model;
}

SVPProtocol SVPOperation::startReq() {
  run_ = {};
  restart();

  // Only the KX440 has logical unit numbers of 16 bits.
  const std::array<uint8_t, 4> parameter{static_cast<uint8_t>(initID_),
                                         static_cast<uint8_t>(model_ == kKX440 ? lun_ >> 8 : 0),
                                         static_cast<uint8_t>(lun_), initID_ == InitiatorId::LAN};
  return SVPProtocol{Start, parameter};
}

SVPOperation::Answer SVPOperation::received(const SVPProtocol& message) {
  Answer reply = answer(message);
  run_.expected = nextStatus(message.getCode());
  return reply;
}

SVPOperation::Answer SVPOperation::answer(const SVPProtocol& message) {
  switch (message.getCode()) {
    case CdbRequest: return receivedCDBSendReq();
    case DataRequest: return receivedParaSendReq(message.getLength());
    case DataAnnounced: receivedParaRecvReq(message.getLength()); return SVPProtocol{ReadyForData};
    case Data: receivedSendPara(message.getParam()); return SVPProtocol{DataReceived};
    case StatusAnnounced: return SVPProtocol{ReadyForStatus};
    case Status: setError(message); return SVPProtocol{StatusReceived};
    default: return std::nullopt;
  }
}

MessageCode SVPOperation::nextStatus(MessageCode after) const {
  const auto rule = std::ranges::find(rules_, after, &Rule::after);
  if (rule != rules_.end()) return rule->expect;
  if (after == StatusAnnounced) return Status;
  return after == Status ? End : CdbRequest;
}

SVPProtocol SVPOperation::receivedCDBSendReq() const {
  constexpr int kCdbLength = 10;
  const OwnedBytes cdb{kCdbLength};
  makeCDB(cdb);
  return SVPProtocol{Cdb, cdb};
}

SVPOperation::Answer SVPOperation::receivedParaSendReq(int /*wanted*/) { return breakOff(); }

SVPOperation::Answer SVPOperation::breakOff() {
  run_.brokenOff = true;
  return std::nullopt;
}

void SVPOperation::setError(const SVPProtocol& status) {
  constexpr int kIntermediateGood = 0x10;  // of the first of two linked commands
  constexpr int kLengthWithSense = 96;
  constexpr int kSenseOffset = 2;

  const Bytes parameter = status.getParam();
  const int value = parameter.get(0);
  // A message that lacks the status byte is an interface error too.
  const bool fromInterface = status.getFlags() == SVPProtocol::kInterfaceError || value < 0;
  run_.interfaceError = fromInterface ? value : 0;
  run_.commandStatus = fromInterface || value == kIntermediateGood ? 0 : value;
  if (run_.commandStatus != 0 && status.getLength() == kLengthWithSense) {
    run_.sense.emplace(parameter.getRange(kSenseOffset, ParamReqSense::size));
  }
}

}  // namespace qelm
