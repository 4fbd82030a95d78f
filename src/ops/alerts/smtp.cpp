#include "ops/alerts/smtp.h"

#include <algorithm>
#include <vector>

#include "core/numbers.h"

namespace qelm {
namespace {

// Far beyond any real reply; a server that never stops talking must not hold the caller for ever.
constexpr size_t kMaxReplyLength = 0x10000;

bool sendCommand(Stream& server, const std::string& command) {
  return server.send(asBytes(command + "\r\n"));
}

// Reads one whole reply, and nothing of the next; true when all its lines are positive. Every line
// but the last has a hyphen behind its three digits. The whole reply has the stream's time-out, so
// that a server that sends a byte now and then cannot hold the caller.
bool recvMessage(Stream& server) {
  const Deadline deadline = server.timeOutFromNow();
  std::string line;
  bool positive = true;
  uint8_t byte = 0;
  for (size_t length = 0; length < kMaxReplyLength && server.receive({&byte, 1}, deadline);
       ++length) {
    line += static_cast<char>(byte);
    if (byte != '\n') continue;
    positive = positive && inRange(line[0], '0', '3');
    if (line.size() < 4 || line[3] != '-') return positive;
    line.clear();
  }
  return false;
}

}  // namespace

Result smtpLoop(Stream& server, const MailSettings& settings, const std::string& message) {
  std::vector<std::string> steps{"helo " + settings.domain, "mail from: " + settings.from};
  for (const std::string& recipient : settings.to) {
    if (recipient.empty()) return kMailIncomplete;
    steps.push_back("rcpt to: " + recipient);
  }
  steps.emplace_back("data");
  steps.push_back(message + "\r\n.");

  if (!recvMessage(server)) return kMailRefused;
  const bool accepted = std::ranges::all_of(steps, [&](const std::string& step) {
    return sendCommand(server, step) && recvMessage(server);
  });
  sendCommand(server, "quit");  // the mail's fate is settled, whatever becomes of this
  return accepted ? kSuccess : kMailRefused;
}

}  // namespace qelm
