// A SCSI command as an array sees it, how it ends, and the ways a test can make it go wrong.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "sim/image.h"

namespace sim {

// By their operation codes; the 6-byte and the 10-byte mode commands count as one.
enum class Op : uint8_t {
  TestUnitReady = 0x00,
  RequestSense = 0x03,
  FormatUnit = 0x04,
  ModeSelect = 0x15,
  ModeSense = 0x1A,
  Diagnostic = 0x1D,
  SynchronizeCache = 0x35,
  WriteBuffer = 0x3B,
};

// A mode page as 0x33, a sub-page as 0x3E80, a diagnostic page as 0xF7.
using PageKey = int;

struct Command {
  int controller = 0;
  int lun = 0;
  Op op = Op::TestUnitReady;
  PageKey page = 0;  // where the command has one
  int piece = 0;     // of a split page
  Image cdb;
  Image data;  // from the host; of a mode page, header included
};

struct Status {
  int scsi = 0;  // GOOD
  Image sense;

  bool failed() const { return scsi != 0; }
};

// CHECK CONDITION with a sense key, and the additional sense code and qualifier.
Status check(int key, int code);

inline Status invalidFieldInCommand() { return check(0x05, 0x2400); }  // an unknown page
inline Status invalidFieldInData() { return check(0x05, 0x2600); }     // a refused write
inline Status unitAttention() { return check(0x06, 0x2900); }

// A command's end, with the data for the host where it has any.
struct Reply {
  Reply(Status end = {}) : status(std::move(end)) {}
  Reply(Image bytes) : data(std::move(bytes)) {}

  Status status;
  std::optional<Image> data;
};

inline constexpr int kAlways = INT32_MAX;

// One entry of the fault script, such as `{.op = Op::ModeSelect, .status = check(5, 0x2600)}`.
struct Fault {
  // Which commands it strikes; what is left out matches any. A write shows its page only with its
  // data, so a fault that names the page strikes a write after the data phase.
  std::optional<Op> op;
  std::optional<PageKey> page;
  std::optional<int> controller;
  int skip = 0;  // so many matching commands pass first
  int times = 1;

  // The command is not carried out, and ends so.
  std::optional<Status> status;
  bool afterData = false;       // the array takes the host's data first
  bool senseOnRequest = false;  // the status message carries no sense data
  std::optional<int> interfaceError;

  // The command's reply is changed.
  std::function<void(Image&)> editReply;  // header included
  int announceExtra = 0;                  // it announces so many bytes more than it sends
  int askExtra = 0;                       // it asks the host for so many more than the CDB states

  // The array's nth message of the dialogue, counted from 0, is cut off by a hang-up or has a
  // wrong code. Message 0 asks for the CDB, so only a fault that matches any command reaches it.
  std::optional<int> hangUpAt;
  std::optional<int> wrongMessageAt;

  // The nth message comes late: only after whatever the host sends next. First `late` runs, in
  // which a test lets the host's time-out pass.
  std::optional<int> lateAt;
  std::function<void()> late;

  // These bytes go out right behind the nth message, as a stray piece of another command would.
  std::optional<int> extraAt;
  Image extra;
};

// For Fault::editReply: the reply ends after so many bytes, header included.
inline std::function<void(Image&)> cutTo(size_t length) {
  return [length](Image& reply) { reply.resize(length); };
}

}  // namespace sim
