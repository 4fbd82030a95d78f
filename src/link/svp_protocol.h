// One message of the service-processor (SVP) protocol: code, flags, 16-bit length, parameter.
#pragma once

#include <cstdint>

#include "core/bytes.h"

namespace qelm {

enum class MessageCode : uint8_t {
  Start = 0x91,            // host: a command begins
  CdbRequest = 0x13,       // array
  Cdb = 0x14,              // host
  DataRequest = 0x23,      // array: wants `length` bytes
  DataAnnounced = 0x25,    // array: will send `length` bytes
  ReadyForData = 0x26,     // host; from the array, the end of an immediate FORMAT UNIT
  DataReceived = 0x28,     // host
  Data = 0x29,             // either
  StatusAnnounced = 0x35,  // array, at any point
  ReadyForStatus = 0x36,   // host
  Status = 0x37,           // array
  StatusReceived = 0x38,   // host
  End = 0x99,              // array
  TargetStatusRequest = 0x41,
  TargetStatus = 0x42,
  LinkRequest = 0x51,  // host, around each command on a serial line
};

class SVPProtocol {
 public:
  static constexpr int kHeaderLength = 4;
  static constexpr int kMaxFrameLength = 0xFFFF;

  static constexpr int kContinue = 0x80;        // the host's data comes in pieces
  static constexpr int kInterfaceError = 0x40;  // a status message carries no SCSI status

  // A received message.
  explicit SVPProtocol(OwnedBytes frame) : frame_(std::move(frame)) {}

  // A message to send.
  explicit SVPProtocol(MessageCode code, ByteSpan parameter = {}, int flags = 0)
      : frame_(kHeaderLength + static_cast<int>(parameter.size())) {
    frame_.set(0, static_cast<int>(code));
    frame_.set(1, flags);
    frame_.setShort(2, static_cast<int>(parameter.size()));
    frame_.fillBytes(kHeaderLength, parameter);
  }

  MessageCode getCode() const { return static_cast<MessageCode>(frame_.get(0)); }
  int getFlags() const { return frame_.get(1); }
  int getLength() const { return frame_.getShort(2); }
  Bytes getParam() const { return frame_.getRange(kHeaderLength); }
  Bytes getBytes() const { return frame_; }

  // The bytes that follow a received header. Two codes have none: their length speaks of data yet
  // to come.
  static int paramLengthAfter(Bytes header) {
    const auto code = static_cast<MessageCode>(header.get(0));
    const bool alone = code == MessageCode::DataRequest || code == MessageCode::DataAnnounced;
    return alone ? 0 : header.getShort(2);
  }

 private:
  OwnedBytes frame_;
};

}  // namespace qelm
