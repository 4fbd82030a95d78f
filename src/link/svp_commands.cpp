#include "link/svp_commands.h"

#include <array>

namespace qelm {
namespace {

using enum MessageCode;
using Rule = SVPOperation::Rule;

enum Opcode : int {
  kRequestSense = 0x03,
  kFormatUnit = 0x04,
  kModeSelect6 = 0x15,
  kModeSense6 = 0x1A,
  kReceiveDiagnosticResults = 0x1C,
  kSendDiagnostic = 0x1D,
  kSynchronizeCache = 0x35,
  kWriteBuffer = 0x3B,
  kModeSelect10 = 0x55,
  kModeSense10 = 0x5A,
};

constexpr int kPageFormat = 0x10;
constexpr int kSavePages = 0x01;
constexpr int kLinked = 0x01;
constexpr int kHasSubPage = 0x80;  // a vendor bit of the control byte

// What each command expects next, where that is not the common course of a dialogue.
constexpr Rule kDataInRules[] = {{CdbRequest, DataAnnounced}, {DataAnnounced, Data}, {Data, Data}};
constexpr Rule kDataOutRules[] = {{CdbRequest, DataRequest}, {DataRequest, DataRequest}};
constexpr Rule kDiagnosticRules[] = {
    {CdbRequest, DataRequest}, {DataRequest, DataRequest}, {DataAnnounced, Data}, {Data, Data}};
constexpr Rule kNoDataRules[] = {{CdbRequest, StatusAnnounced}};
constexpr Rule kImmediateFormatRules[] = {{CdbRequest, DataRequest}, {DataRequest, ReadyForData}};
constexpr Rule kRequestSenseRules[] = {
    {CdbRequest, DataAnnounced}, {DataAnnounced, Data}, {Data, StatusAnnounced}};
constexpr Rule kTestUnitReadyRules[] = {
    {CdbRequest, DataAnnounced}, {DataAnnounced, Data}, {Data, DataAnnounced}};

void makeCDB6(Bytes cdb, Opcode opcode, int flags, int length) {
  cdb.set(0, opcode);
  cdb.set(1, flags);
  cdb.set(4, length);
}

void makeCDB10(Bytes cdb, Opcode opcode, int flags, int length, int control) {
  cdb.set(0, opcode);
  cdb.set(1, flags);
  cdb.setShort(7, length);
  cdb.set(9, control);
}

void setPageCode(Bytes cdb, int code) { cdb.setMaskByte(2, 0x3F, code); }
void setCount(Bytes cdb, int piece) { cdb.setShort(5, piece); }

}  // namespace

SVPModeSense::SVPModeSense(PageId page, int piece)
    : SVPOperation(page.lun, kDataInRules), page_(page), piece_(piece) {}

// By what the array is asked for: only the low byte of a caller's sub-page code reaches the CDB.
bool SVPModeSense::carriesSecret() const {
  return PageId{page_.code, static_cast<uint8_t>(page_.extCode)} == kLoginPage;
}

void SVPModeSense::makeCDB(Bytes cdb) const {
  if (isGroup2(page_)) {
    makeCDB10(cdb, kModeSense10, 0, kPagePieceLength, page_.isExtended() ? kHasSubPage : 0);
    if (page_.isExtended()) cdb.set(3, page_.extCode);
    setCount(cdb, piece_);
  } else {
    makeCDB6(cdb, kModeSense6, 0, UINT8_MAX);
  }
  setPageCode(cdb, page_.code);
}

void SVPModeSense::receivedParaRecvReq(int announced) { received_ = {createBytes(announced)}; }

void SVPModeSense::receivedSendPara(Bytes data) {
  if (received_) received_->filled = received_->buffer.fillBytes(received_->filled, data);
}

Outcome<OwnedBytes> SVPModeSense::getParam() {
  if (!received_) return kNoData;
  if (received_->filled < 0) return kProtocolError;
  received_->buffer.resize(received_->filled);
  return std::move(received_->buffer);
}

SVPDataOut::SVPDataOut(int lun, Bytes data) : SVPOperation(lun, kDataOutRules), data_(data) {}

SVPOperation::Answer SVPDataOut::receivedParaSendReq(int wanted) {
  const int total = data_.getLength();
  if (wanted == total) {
    sent_ = total;
    return SVPProtocol{Data, data_};
  }
  if (wanted > total || sent_ == total) return breakOff();
  const Bytes portion = data_.getRange(sent_, wanted);
  sent_ += portion.getLength();
  return SVPProtocol{Data, portion, SVPProtocol::kContinue};  // the last portion carries it too
}

SVPModeSelect::SVPModeSelect(ModeParam& page, int lun)
    : SVPModeSelect(page, lun, 0, page.getBytes()) {}

SVPModeSelect::SVPModeSelect(ModeParam& page, int lun, int piece)
    : SVPModeSelect(page, lun, piece,
                    page.getBytes().getRange(piece * kPagePieceLength, kPagePieceLength)) {}

SVPModeSelect::SVPModeSelect(ModeParam& page, int lun, int piece, Bytes data)
    : SVPDataOut(lun, data), page_(page.getId()), group_(page.getGroup()), piece_(piece) {
  page.headerInitialize();
}

void SVPModeSelect::makeCDB(Bytes cdb) const {
  constexpr int kFlags = kPageFormat | kSavePages;
  if (group_ == 1) {
    makeCDB6(cdb, kModeSelect6, kFlags, getDataLength());
  } else {
    makeCDB10(cdb, kModeSelect10, kFlags, getDataLength(), page_.isExtended() ? kHasSubPage : 0);
    setCount(cdb, piece_);
  }
}

void SVPWriteBuffer::makeCDB(Bytes cdb) const {
  constexpr int kDownloadAndSave = 5;
  makeCDB10(cdb, kWriteBuffer, kDownloadAndSave, 0, control_);
  cdb.setNByte(6, 3, getDataLength());
}

SVPDiagnostic::SVPDiagnostic(const DiagParam& request, int lun)
    : SVPOperation(lun, kDiagnosticRules), request_(request) {}

int SVPDiagnostic::getMaxRecvLength() const {
  const bool serialTrace =
      request_.getPageCode() == kTraceDiag && getInitID() == InitiatorId::RS232C;
  return serialTrace ? 1056 : 32736;
}

void SVPDiagnostic::makeCDB(Bytes cdb) const {
  if (run_.requestSent) {
    makeCDB6(cdb, kReceiveDiagnosticResults, 0, 0);
    cdb.setShort(3, getMaxRecvLength());
  } else {
    makeCDB6(cdb, kSendDiagnostic, kPageFormat, 0);
    cdb.setShort(3, request_.getSize());
    cdb.set(5, kLinked);
  }
}

SVPOperation::Answer SVPDiagnostic::receivedParaSendReq(int /*wanted*/) {
  run_.requestSent = true;
  return SVPProtocol{Data, request_.getBytes()};
}

void SVPDiagnostic::receivedSendPara(Bytes data) {
  if (!run_.result) run_.result.emplace();
  run_.result->append(data);
}

MessageCode SVPDiagnostic::nextStatus(MessageCode after) const {
  if (after == CdbRequest && run_.requestSent) return DataAnnounced;
  if (after == Status && !run_.result && !isErrorStatus()) return CdbRequest;  // the linked command
  return SVPOperation::nextStatus(after);
}

SVPFormatUnit::SVPFormatUnit(int lun, Option option)
    : SVPOperation(lun, option == kWait ? std::span<const Rule>{kNoDataRules}
                                        : std::span<const Rule>{kImmediateFormatRules}),
      option_(option) {}

bool SVPFormatUnit::needTimeOut() const { return getStatus() != StatusAnnounced; }

void SVPFormatUnit::makeCDB(Bytes cdb) const { makeCDB6(cdb, kFormatUnit, option_, 0); }

SVPOperation::Answer SVPFormatUnit::receivedParaSendReq(int /*wanted*/) {
  constexpr std::array<uint8_t, 4> kImmediateParameterList{0x00, 0x02, 0x00, 0x00};
  return SVPProtocol{Data, kImmediateParameterList};
}

SVPReqSense::SVPReqSense(int lun) : SVPOperation(lun, kRequestSenseRules) {}

void SVPReqSense::makeCDB(Bytes cdb) const { makeCDB6(cdb, kRequestSense, 0, ParamReqSense::size); }

void SVPReqSense::receivedSendPara(Bytes data) {
  if (data.getLength() > 0) data_.emplace(data);
}

SVPSyncCache::SVPSyncCache() : SVPOperation(0, kNoDataRules) {}

void SVPSyncCache::makeCDB(Bytes cdb) const {
  constexpr int kVendorControl = 0x40;
  makeCDB10(cdb, kSynchronizeCache, 0, 0, kVendorControl);
}

SVPTestUnitReady::SVPTestUnitReady(int lun) : SVPOperation(lun, kTestUnitReadyRules) {}

SVPProtocol SVPTargetStatus::startReq() {
  setStatus(TargetStatus);
  return SVPProtocol{TargetStatusRequest, std::array<uint8_t, 4>{}};
}

SVPOperation::Answer SVPTargetStatus::received(const SVPProtocol& message) {
  if (message.getCode() == TargetStatus) reply_ = message.getBytes().clone();
  return std::nullopt;
}

}  // namespace qelm
