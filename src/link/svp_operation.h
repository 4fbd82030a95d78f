// One SCSI command, seen as the dialogue of SVP messages that carries it. It does no I/O: a
// connection hands it each message from the array and sends the answer.
#pragma once

#include <optional>
#include <span>
#include <utility>

#include "core/result.h"
#include "link/link_target.h"
#include "link/svp_protocol.h"
#include "pages/replies/sense.h"

namespace qelm {

class SVPOperation {
 public:
  using Answer = std::optional<SVPProtocol>;  // nothing ends the dialogue

  // "After this message, expect that one."
  struct Rule {
    MessageCode after;
    MessageCode expect;
  };

  static constexpr int kCheckCondition = 0x02;

  SVPOperation(const SVPOperation&) = delete;
  SVPOperation& operator=(const SVPOperation&) = delete;
  virtual ~SVPOperation() = default;

  // Whom the command is from, and which model it goes to; the command facade tells it.
  void setAddressing(InitiatorId initID, Model model);
  InitiatorId getInitID() const { return initID_; }
  Model getKXType() const { return model_; }
  int getLUN() const { return lun_; }

  // The first message. It forgets any earlier run, so a repeat is byte for byte the same.
  virtual SVPProtocol startReq();

  // Whether the array may send this message now.
  bool expects(MessageCode code) const {
    return code == run_.expected || code == MessageCode::StatusAnnounced;
  }

  // Answers a message that expects() has let through.
  virtual Answer received(const SVPProtocol& message);

  // False while the array does long work, for which the host waits without limit.
  virtual bool needTimeOut() const { return true; }

  // Whether the command's data holds a password, which must stay out of the trace.
  virtual bool carriesSecret() const { return false; }

  // How the last run ended.
  bool isBrokenOff() const { return run_.brokenOff; }
  bool isErrorStatus() const { return run_.commandStatus != 0 || run_.interfaceError != 0; }
  int getCommandStatus() const { return run_.commandStatus; }
  int getInterfaceError() const { return run_.interfaceError; }

  const std::optional<ParamReqSense>& getReqSense() const { return run_.sense; }
  std::optional<ParamReqSense> removeReqSense() { return std::exchange(run_.sense, std::nullopt); }
  void setParamReqSense(ParamReqSense sense) { run_.sense = std::move(sense); }

 protected:
  // `rules` are the command's own; they must outlive it.
  SVPOperation(int lun, std::span<const Rule> rules) : lun_(lun), rules_(rules) {}

  // The command descriptor block; a 6-byte one is followed by zeros.
  virtual void makeCDB(Bytes cdb) const = 0;

  // Forgets what the command itself has sent or collected.
  virtual void restart() {}

  // The data phases. By default a request for data breaks the dialogue off, and data is dropped.
  virtual Answer receivedParaSendReq(int wanted);
  virtual void receivedParaRecvReq(int /*announced*/) {}
  virtual void receivedSendPara(Bytes /*data*/) {}

  virtual MessageCode nextStatus(MessageCode after) const;
  MessageCode getStatus() const { return run_.expected; }
  void setStatus(MessageCode expected) { run_.expected = expected; }

  // Ends the dialogue as a protocol error.
  Answer breakOff();

 private:
  struct Run {
    MessageCode expected = MessageCode::CdbRequest;
    bool brokenOff = false;
    int commandStatus = 0;
    int interfaceError = 0;
    std::optional<ParamReqSense> sense;
  };

  Answer answer(const SVPProtocol& message);
  SVPProtocol receivedCDBSendReq() const;
  void setError(const SVPProtocol& status);

  InitiatorId initID_ = InitiatorId::LAN;
  Model model_ = kUnknownModel;
  int lun_;
  std::span<const Rule> rules_;
  Run run_;
};

}  // namespace qelm
