/*
 * Plays the array's half of a dialogue: it asks for the CDB, pulls in the host's data piece by
 * piece, lets Array::execute do the work, then sends reply data, status and end message. serve()
 * reads the opening message and holds the array's lock until the dialogue it starts is over.
 * Whatever a Dialogue sends goes through its send(), which numbers the messages so that a scripted
 * fault can hit one of them. Two exceptions break a dialogue off: Wire::Closed ends the wire as
 * well, while OutOfTurn carries the unexpected message back to serve().
 */
#include "sim/dialogue.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace sim {
namespace {

enum Code : int {
  kCdbRequest = 0x13,
  kCdb = 0x14,
  kDataRequest = 0x23,
  kDataAnnounced = 0x25,
  kReady = 0x26,
  kDataReceived = 0x28,
  kData = 0x29,
  kStatusAnnounced = 0x35,
  kReadyForStatus = 0x36,
  kStatus = 0x37,
  kStatusReceived = 0x38,
  kLinkRequest = 0x51,
  kStart = 0x91,
  kEnd = 0x99,
};

// Thrown when the host sends what the dialogue does not allow; on a serial line that is how it
// gives one up.
struct OutOfTurn {
  Image message;
};

// The length counts the bytes behind the 4-byte header, except in a data request or announcement,
// where it states a size and nothing follows.
Image header(int code, size_t length = 0, int flags = 0) {
  Image message(4);
  message.put8(0, code);
  message.put8(1, flags);
  message.put16(2, static_cast<int64_t>(length));
  return message;
}

Image message(int code, const Image& parameter, int flags = 0) {
  Image bytes = header(code, parameter.size(), flags);
  bytes.append(parameter);
  return bytes;
}

// One command, from the start request to the end message.
class Dialogue {
 public:
  Dialogue(Wire& wire, Array& array, int controller, const Image& start)
      : wire_(wire), array_(array) {
    command_.controller = controller;
    command_.lun = start.u16(5);
  }

  void run() {
    consultScript(Array::Stage::Connected);
    receiveCommand();

    // With only an interface error scripted the status stays GOOD here; sendStatus() puts the
    // error in its place.
    Reply reply = fault_.status.value_or(Status{});
    if (!isRefused()) reply = array_.execute(command_);
    if (!isRefused() && !reply.status.failed()) {
      if (isImmediateFormat()) return endWith(kReady);
      if (command_.op == Op::Diagnostic) awaitLinkedCommand();
      if (reply.data) sendData(*reply.data);
    }
    sendStatus(reply.status);
    endWith(kEnd);
  }

 private:
  bool isRefused() const { return fault_.status || fault_.interfaceError; }
  bool isImmediateFormat() const {
    return command_.op == Op::FormatUnit && command_.cdb.u8(1) != 0;
  }
  size_t pieceLength() const {
    return wire_.isSerial() ? array_.serialPieceLength : array_.lanPieceLength;
  }

  void consultScript(Array::Stage stage) {
    // One fault per dialogue: once one has struck, the later stages do not ask the script again.
    if (struck_) return;
    if (auto fault = array_.takeFault(command_, stage)) {
      fault_ = std::move(*fault);
      struck_ = true;
    }
  }

  // A command is logged with whatever of its data came, also when the dialogue breaks.
  void receiveCommand() {
    decode(exchange(header(kCdbRequest), kCdb));
    consultScript(Array::Stage::Cdb);
    try {
      if (!isRefused()) receiveData();
    } catch (...) {
      array_.record(command_);
      throw;
    }
    if (command_.op == Op::ModeSelect) command_.page = array_.pageWrittenBy(command_);
    if (command_.op == Op::Diagnostic && !command_.data.empty())
      command_.page = command_.data.u8(0);
    array_.record(command_);
    consultScript(Array::Stage::Data);
  }

  void decode(const Image& cdb) {
    const int opcode = cdb.u8(0);
    const bool longMode = opcode == 0x55 || opcode == 0x5A;
    command_.cdb = cdb;
    command_.op = static_cast<Op>(longMode ? opcode - 0x40 : opcode);
    if (longMode) command_.piece = cdb.u16(5);
    if (command_.op == Op::ModeSense) {
      const int code = cdb.u8(2) & 0x3F;
      // Page code 0x3E with 0x80 in byte 3 gives the key 0x3E80.
      command_.page = cdb.bit(9, 7) ? code << 8 | cdb.u8(3) : code;
    }
  }

  size_t dataLength() const {
    const Image& cdb = command_.cdb;
    switch (command_.op) {
      case Op::ModeSelect: return cdb.u8(0) == 0x55 ? cdb.u16(7) : cdb.u8(4);
      case Op::Diagnostic: return cdb.u16(3);
      // The length is the three bytes from 6 on; the mask drops byte 5, which the 32-bit read
      // takes in.
      case Op::WriteBuffer: return cdb.u32(5) & 0xFFFFFF;
      default: return isImmediateFormat() ? 4 : 0;
    }
  }

  void receiveData() {
    const size_t length = dataLength() == 0 ? 0 : dataLength() + fault_.askExtra;
    // What arrived counts, not what was asked for, so a short piece leads to one more request.
    // With serial pieces of 252, 600 bytes come as 252, 252 and 96.
    while (command_.data.size() < length) {
      const size_t wanted = std::min(length - command_.data.size(), pieceLength());
      command_.data.append(exchange(header(kDataRequest, wanted), kData));
    }
  }

  // The work is done by now; its result waits until the host sends the linked CDB 0x1C, which is
  // not logged.
  void awaitLinkedCommand() {
    constexpr int kIntermediateGood = 0x10;
    sendStatus({.scsi = kIntermediateGood});
    if (exchange(header(kCdbRequest), kCdb).u8(0) != 0x1C) throw Wire::Closed{};
  }

  void sendData(Image data) {
    if (fault_.editReply) fault_.editReply(data);
    exchange(header(kDataAnnounced, data.size() + fault_.announceExtra), kReady);
    for (size_t sent = 0; sent < data.size(); sent += pieceLength()) {
      exchange(message(kData, data.slice(sent, pieceLength())), kDataReceived);
    }
  }

  void sendStatus(const Status& status) {
    const bool withSense = !status.sense.empty() && !fault_.senseOnRequest;
    Image parameter(withSense ? 96 : 2);
    parameter.put8(0, fault_.interfaceError.value_or(status.scsi));
    if (withSense) parameter.put(2, status.sense);
    if (fault_.senseOnRequest) array_.holdSense(command_.controller, status.sense);
    exchange(header(kStatusAnnounced), kReadyForStatus);
    exchange(message(kStatus, parameter, fault_.interfaceError ? 0x40 : 0), kStatusReceived);
  }

  // No answer is awaited. A dialogue that breaks off earlier does not get its length recorded.
  void endWith(Code code) {
    send(header(code));
    array_.recordEnd(messagesSent_);
  }

  // Sends a message and gives the parameter of the host's answer.
  Image exchange(Image outgoing, int expected) {
    send(std::move(outgoing));
    Image answer = wire_.receive();
    if (answer.u8(0) != expected) throw OutOfTurn{std::move(answer)};
    return answer.slice(4);
  }

  // A wrong code replaces the whole message before the other faults apply. A hang-up lets out half
  // of it, 2 bytes of a bare header. Extra bytes are not counted in the header's length, so the
  // host meets them as the start of the next message.
  void send(Image outgoing) {
    const int number = messagesSent_++;
    if (fault_.wrongMessageAt == number) outgoing = header(0x77);
    if (fault_.hangUpAt == number) {
      wire_.send(outgoing.slice(0, outgoing.size() / 2));
      throw Wire::Closed{};
    }
    if (fault_.extraAt == number) outgoing.append(fault_.extra);
    if (fault_.lateAt == number) {
      if (fault_.late) fault_.late();
      // The held message leaves only after the host's next one, which goes back to serve() because
      // this dialogue is over.
      Image instead = wire_.receive();
      wire_.send(outgoing);
      throw OutOfTurn{std::move(instead)};
    }
    wire_.send(outgoing);
  }

  Wire& wire_;
  Array& array_;
  Command command_;
  Fault fault_;
  bool struck_ = false;
  int messagesSent_ = 0;
};

void answerLinkRequest(Wire& wire, Array& array, const Image& request) {
  // Only a request with 1 in byte 4 uses up a busy answer.
  const bool busy = request.u8(4) == 1 && array.serialBusy > 0;
  if (busy) --array.serialBusy;
  wire.send(message(kLinkRequest + 1, {busy, 0}));
}

}  // namespace

void Wire::wait(int fd, short events, int stop) {
  pollfd watched[] = {{fd, events, 0}, {stop, POLLIN, 0}};
  while (::poll(watched, 2, -1) < 0 && errno == EINTR) {
  }
  if (watched[1].revents != 0) throw Closed{};
}

void Wire::read(std::span<uint8_t> buffer) {
  while (!buffer.empty()) {
    wait(fd_, POLLIN, stop_);
    const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
    if (n <= 0) throw Closed{};
    buffer = buffer.subspan(static_cast<size_t>(n));
  }
}

Image Wire::receive() {
  Image bytes(4);
  read(bytes);
  bytes.resize(4 + bytes.u16(2));
  read(std::span{bytes}.subspan(4));
  return bytes;
}

void Wire::send(std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    // send() works on sockets only. MSG_NOSIGNAL makes a vanished host an error return here
    // instead of a SIGPIPE, which by default kills the process.
    const ssize_t n = serial_ ? ::write(fd_, bytes.data(), bytes.size())
                              : ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n <= 0) throw Closed{};
    bytes = bytes.subspan(static_cast<size_t>(n));
  }
}

void serve(Wire& wire, Array& array, std::mutex& lock, int controller) {
  try {
    do {
      // Read before the lock is taken, so an idle wire does not block the others.
      Image request = wire.receive();
      const std::lock_guard locked{lock};
      try {
        if (request.u8(0) == kStart) Dialogue{wire, array, controller, request}.run();
      } catch (OutOfTurn& interruption) {
        request = std::move(interruption.message);
      }
      // Also reached with the message that interrupted a dialogue, so on a serial line a host can
      // break one off by asking for the link again.
      if (request.u8(0) == kLinkRequest) answerLinkRequest(wire, array, request);
    } while (wire.isSerial());
  } catch (const Wire::Closed&) {  // NOLINT(bugprone-empty-catch): how every wire ends
  }
}

}  // namespace sim
