// A mail server's replies, under the sending of one mail. An input is the choice of the number of
// recipients, and then all that the server sends. Whether the mail counts as sent is worked out
// here a second time, from the replies alone.
#include <qelm/mail.h>
#include <qelm/results.h>

#include "fuzz/harness.h"
#include "fuzz/scripted_peer.h"

namespace qelm::fuzz {
namespace {

constexpr int kRecipients[] = {1, 2, 3, 20};

// Far beyond any real reply; a longer one counts as none.
constexpr size_t kMaxReplyLength = 0x10000;

// Each line ends with LF; every line of a reply but the last has a hyphen behind its three digits.
// The reply is positive when each of its lines begins with a digit up to 3.
struct Replies {
  std::string_view rest;

  bool nextIsPositive() {
    bool positive = true;
    for (size_t length = 0; length < kMaxReplyLength;) {
      const size_t end = rest.find('\n');
      if (end == std::string_view::npos || length + end >= kMaxReplyLength) return false;
      const std::string_view line = rest.substr(0, end + 1);
      rest.remove_prefix(line.size());
      length += line.size();
      positive = positive && line[0] >= '0' && line[0] <= '3';
      if (line.size() < 4 || line[3] != '-') return positive;
    }
    return false;
  }
};

EmailInfo settingsFor(int recipients) {
  EmailInfo info{.on_off = 1, .domain = "a.invalid", .tonum = recipients};
  std::string_view{kScriptedHosts[0]}.copy(info.smtp, sizeof info.smtp);
  std::string_view{"x@a.invalid"}.copy(info.from, sizeof info.from);
  for (int i = 0; i < recipients; ++i) {
    ("y" + std::to_string(i) + "@a.invalid").copy(info.to[i], sizeof info.to[i]);
  }
  return info;
}

std::string session(int recipients, std::string_view accepted) {
  std::string replies = "220-a.invalid\r\n220 ready\r\n250 hello\r\n250 ok\r\n";
  for (int i = 0; i < recipients; ++i) replies += "250-queued\r\n250 ok\r\n";
  return replies + "354 go ahead\r\n" + std::string{accepted};
}

}  // namespace

// Whole sessions, accepted and refused at the end.
std::vector<std::string> seeds() {
  std::vector<std::string> all;
  for (size_t i = 0; i < std::size(kRecipients); ++i) {
    all.push_back(choice(i) + session(kRecipients[i], "250 accepted\r\n"));
  }
  all.push_back(choice(0) + session(1, "452 full\r\n"));
  return all;
}

void run(Input input) {
  const int recipients = input.oneOf(kRecipients);
  const EmailInfo info = settingsFor(recipients);
  setScript({input.rest()});
  const KXResult rc = checked(KX_SendEmailTest(nullptr, &info, "disk", "fault\nin tray 2"));

  // A greeting, then the answers to helo, mail from, each rcpt to, data and the mail's text.
  Replies replies{input.rest()};
  const bool greeted = replies.nextIsPositive();
  bool accepted = greeted;
  for (int step = 0; accepted && step < recipients + 4; ++step) {
    accepted = replies.nextIsPositive();
  }
  require(rc == (accepted ? 0 : QELM_E_MAIL_REFUSED), "sent only when every reply is positive");
  const std::string& sent = receivedOnConnection();
  require(greeted ? sent.ends_with("\r\nquit\r\n") : sent.empty(),
          "nothing is sent before the greeting, and the end is quit");
  endScript();
}

}  // namespace qelm::fuzz
