#include "link/connection.h"

#include <array>
#include <cstdlib>

#include "core/clock.h"
#include "core/numbers.h"
#include "core/text.h"
#include "link/socket.h"
#include "link/unix_rs232c.h"

namespace qelm {
namespace {

constexpr std::string_view kOpenTag = "open";
constexpr std::string_view kSendTag = "send";
constexpr std::string_view kReceiveTag = "recv";
constexpr std::string_view kCloseTag = "clos";

size_t traceLineSize() {
  constexpr size_t kDefaultSize = 256;
  constexpr size_t kLargeSize = 8000;

  const char* setting = std::getenv("TELQAN_TRACE_MAX");
  if (!setting) return kDefaultSize;
  std::string_view digits = trimLeadingBlanks(setting);
  if (digits.starts_with('+')) digits.remove_prefix(1);
  const int size = takeNumber<int>(digits).value_or(0);
  if (size < 0) return kDefaultSize;
  return size == 0 ? kLargeSize : static_cast<size_t>(size);
}

// Reads past so many bytes without allocating.
void discard(Stream& stream, int count) {
  std::array<uint8_t, 1> byte;
  while (count > 0 && stream.receive(byte)) --count;
}

}  // namespace

std::unique_ptr<ConnectType> ConnectType::getConnection(const LinkTarget& target, int ctl) {
  const std::string host{target.getHostName(ctl)};
  switch (target.getConnectType()) {
    case InitiatorId::LAN: return std::make_unique<SocketConnection>(host, target.getPort());
    case InitiatorId::RS232C: return std::make_unique<RSConnection>(host);
    default: return nullptr;
  }
}

Result ConnectType::open() { return stream_->open() ? kSuccess : kCannotConnect; }

Result ConnectType::start(SVPOperation& operation) {
  logTrace(kOpenTag);
  if (Result rc = open()) return rc;
  try {
    const Result rc = converse(operation);
    finish();
    return rc;
  } catch (const MemoryAllocationError&) {
    finish();  // or a serial link would stay taken
    throw;
  }
}

void ConnectType::finish() {
  logTrace(kCloseTag);
  close();
}

Result ConnectType::converse(SVPOperation& operation) {
  for (SVPOperation::Answer outgoing = operation.startReq(); outgoing;) {
    logMessage(kSendTag, *outgoing, operation.carriesSecret());
    stream_->setTimeOut(getTimeOut());
    if (!stream_->send(outgoing->getBytes())) return kSendFailed;

    stream_->setTimeOut(operation.needTimeOut() ? getTimeOut() : Stream::kNoTimeOut);
    const std::optional<SVPProtocol> incoming = svpReceive();
    if (!incoming) return kNoReply;
    logMessage(kReceiveTag, *incoming, operation.carriesSecret());

    if (!operation.expects(incoming->getCode())) return kProtocolError;
    outgoing = operation.received(*incoming);
  }
  return operation.isBrokenOff() ? kProtocolError : kSuccess;
}

std::optional<SVPProtocol> ConnectType::svpReceive() {
  constexpr int kHeaderLength = SVPProtocol::kHeaderLength;
  std::array<uint8_t, kHeaderLength> header;
  if (!stream_->receive(header)) return std::nullopt;
  const int length = SVPProtocol::paramLengthAfter({header.data(), kHeaderLength});

  OwnedBytes frame;
  try {
    frame.resize(kHeaderLength + length);
  } catch (const MemoryAllocationError&) {
    discard(*stream_, length);  // on a serial line, the next call would take it for a reply
    throw;
  }
  frame.fillBytes(0, header);
  if (!stream_->receive(frame.getRange(kHeaderLength))) return std::nullopt;
  if (frame.getLength() > SVPProtocol::kMaxFrameLength) return std::nullopt;
  return SVPProtocol{std::move(frame)};
}

void ConnectType::logMessage(std::string_view tag, const SVPProtocol& message, bool secret) {
  const Bytes frame = message.getBytes();
  const bool headerOnly = secret && message.getCode() == MessageCode::Data;
  logTrace(tag, headerOnly ? frame.getRange(0, SVPProtocol::kHeaderLength) : frame);
}

// The line's head is always whole; the data is cut so that the line stays below its size.
void ConnectType::logTrace(std::string_view tag, ByteSpan data) {
  log_.logQuietly([&] {
    constexpr size_t kLinkWidth = 4;
    const std::string_view link = getConnectString();
    std::string line = getDateString();
    line.append(kLinkWidth - std::min(link.size(), kLinkWidth), ' ').append(link).append("  ");
    line.append(tag).append("    ");
    if (tag == kOpenTag) line += address_;
    const size_t size = traceLineSize();
    const size_t room = size > line.size() ? (size - line.size() - 1) / 2 : 0;
    line += hexText(data.first(std::min(room, data.size())));
    return line;
  });
}

SocketConnection::SocketConnection(const std::string& host, uint16_t port)
    : ConnectType(std::make_unique<Socket>(host, port), host) {}

RSConnection::RSConnection(const std::string& device)
    : ConnectType(std::make_unique<UnixRS232C>(device), device) {}

Result RSConnection::open() {
  if (Result rc = ConnectType::open()) return rc;
  const Result rc = svpRsRequest(LinkRequest::Open);
  if (rc) stream_->close();
  return rc;
}

void RSConnection::close() {
  static_cast<void>(svpRsRequest(LinkRequest::Close));
  ConnectType::close();
}

// A busy service processor gets one more chance.
Result RSConnection::svpRsRequest(LinkRequest request) {
  if (const Result rc = svpRsRequest0(request); rc != kLinkBusy) return rc;
  csleep(1);
  return svpRsRequest0(request);
}

// It allocates nothing, so that the link can be given back when memory has run out.
Result RSConnection::svpRsRequest0(LinkRequest request) {
  constexpr size_t kBusyOffset = 4;
  const std::array<uint8_t, 8> message{static_cast<uint8_t>(MessageCode::LinkRequest), 0, 0, 4,
                                       static_cast<uint8_t>(request)};
  logTrace(kSendTag, message);
  stream_->setTimeOut(getTimeOut());
  stream_->discardInput();  // what came too late for an earlier request is no reply to this one
  if (stream_->write(message) != std::ssize(message)) return kCannotConnect;

  std::array<uint8_t, 6> reply{};
  if (!stream_->receive(reply)) return kCannotConnect;
  logTrace(kReceiveTag, reply);
  return reply[kBusyOffset] == 1 ? kLinkBusy : kSuccess;
}

}  // namespace qelm
