// The SCSI commands that the library sends. Run one with SVPUtil::startConnection().
#pragma once

#include <optional>

#include "link/svp_operation.h"
#include "pages/diagnostic/diag_param.h"
#include "pages/mode_param.h"

namespace qelm {

// The most that one MODE SENSE(10) asks for, and the size of the pieces of a split page.
inline constexpr int kPagePieceLength = 0x8000;

class SVPModeSense final : public SVPOperation {
 public:
  explicit SVPModeSense(PageId page, int piece = 0);

  bool carriesSecret() const override;

  // Hands over the bytes that arrived. kNoData when none were announced, kProtocolError when more
  // came than were announced.
  Outcome<OwnedBytes> getParam();

 private:
  struct Received {
    OwnedBytes buffer;
    int filled = 0;  // -1 once a piece did not fit
  };

  void makeCDB(Bytes cdb) const override;
  void restart() override { received_.reset(); }
  void receivedParaRecvReq(int announced) override;
  void receivedSendPara(Bytes data) override;

  PageId page_;
  int piece_;
  std::optional<Received> received_;
};

// A command whose data goes out in the portions that the array asks for. The data must outlive it.
class SVPDataOut : public SVPOperation {
 protected:
  SVPDataOut(int lun, Bytes data);

  int getDataLength() const { return data_.getLength(); }

 private:
  void restart() override { sent_ = 0; }
  Answer receivedParaSendReq(int wanted) override;

  Bytes data_;
  int sent_ = 0;
};

class SVPModeSelect final : public SVPDataOut {
 public:
  // Sends a whole page, after giving it a fresh header.
  SVPModeSelect(ModeParam& page, int lun);

  // Sends one piece of a split page.
  SVPModeSelect(ModeParam& page, int lun, int piece);

  bool carriesSecret() const override { return page_ == kLoginPage; }

 private:
  SVPModeSelect(ModeParam& page, int lun, int piece, Bytes data);

  void makeCDB(Bytes cdb) const override;

  PageId page_;
  int group_;
  int piece_;
};

// WRITE BUFFER in the mode "download microcode and save".
class SVPWriteBuffer final : public SVPDataOut {
 public:
  SVPWriteBuffer(Bytes data, int control) : SVPDataOut(0, data), control_(control) {}

 private:
  void makeCDB(Bytes cdb) const override;

  int control_;
};

// SEND DIAGNOSTIC, linked with RECEIVE DIAGNOSTIC RESULTS in one dialogue.
class SVPDiagnostic final : public SVPOperation {
 public:
  // The request must outlive the command.
  SVPDiagnostic(const DiagParam& request, int lun);

  std::optional<OwnedBytes> getRecvParam() { return std::exchange(run_.result, std::nullopt); }
  int getMaxRecvLength() const;

 private:
  struct Progress {
    bool requestSent = false;
    std::optional<OwnedBytes> result;
  };

  void makeCDB(Bytes cdb) const override;
  void restart() override { run_ = {}; }
  Answer receivedParaSendReq(int wanted) override;
  void receivedSendPara(Bytes data) override;
  MessageCode nextStatus(MessageCode after) const override;

  const DiagParam& request_;
  Progress run_;
};

class SVPFormatUnit final : public SVPOperation {
 public:
  // A waiting format ends with its status. An immediate one ends as soon as the array has taken
  // the command, with no status, and goes on in the array.
  enum Option : int { kWait = 0, kImmediate = 0x10 };

  SVPFormatUnit(int lun, Option option);

  bool needTimeOut() const override;

 private:
  void makeCDB(Bytes cdb) const override;
  Answer receivedParaSendReq(int wanted) override;

  Option option_;
};

class SVPReqSense final : public SVPOperation {
 public:
  explicit SVPReqSense(int lun);

  // Hands over the sense data, if any came.
  std::optional<ParamReqSense> getParam() { return std::exchange(data_, std::nullopt); }

 private:
  void makeCDB(Bytes cdb) const override;
  void restart() override { data_.reset(); }
  void receivedSendPara(Bytes data) override;

  std::optional<ParamReqSense> data_;
};

class SVPSyncCache final : public SVPOperation {
 public:
  SVPSyncCache();

  bool needTimeOut() const override { return getStatus() != MessageCode::StatusAnnounced; }

 private:
  void makeCDB(Bytes cdb) const override;
};

class SVPTestUnitReady final : public SVPOperation {
 public:
  explicit SVPTestUnitReady(int lun = 0);

 private:
  void makeCDB(Bytes /*cdb*/) const override {}  // all zeros
};

// No SCSI command, but the protocol's own question for the target IDs: one message each way.
class SVPTargetStatus final : public SVPOperation {
 public:
  SVPTargetStatus() : SVPOperation(0, {}) {}

  SVPProtocol startReq() override;
  Answer received(const SVPProtocol& message) override;

  // Hands over the reply, header included, if it came.
  std::optional<OwnedBytes> getParam() { return std::exchange(reply_, std::nullopt); }

 private:
  void makeCDB(Bytes /*cdb*/) const override {}  // never asked for

  std::optional<OwnedBytes> reply_;
};

}  // namespace qelm
