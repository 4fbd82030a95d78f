#include "fuzz/scripted_peer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "core/posix.h"
#include "fuzz/harness.h"

// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming): the linker's names
extern "C" {
ssize_t __real_send(int fd, const void* data, size_t size, int flags);
ssize_t __real_write(int fd, const void* data, size_t size);
int __real_poll(pollfd* fds, nfds_t count, int timeout);
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)

namespace qelm::fuzz {
namespace {

constexpr size_t kHeaderLength = 4;
constexpr size_t kLinkReplyLength = 6;
constexpr uint8_t kLinkRequest = 0x51;
constexpr uint8_t kOpenLink = 1;
constexpr uint8_t kLinkBusy = 1;  // in the reply's first parameter byte
// Their length field announces data to come, not a parameter.
constexpr uint8_t kDataRequest = 0x23;
constexpr uint8_t kDataAnnounced = 0x25;
constexpr int kPatience = 10000;  // milliseconds, for bytes that are on their way already

// Of the whole message that begins there.
size_t lengthOfMessageAt(std::string_view bytes) {
  const auto code = static_cast<uint8_t>(bytes[0]);
  const size_t length = static_cast<uint8_t>(bytes[2]) << 8 | static_cast<uint8_t>(bytes[3]);
  return kHeaderLength + (code == kDataRequest || code == kDataAnnounced ? 0 : length);
}

struct Script {
  std::vector<std::string_view> parts;
  size_t next = 0;

  std::optional<std::string_view> take() {
    if (next == parts.size()) return std::nullopt;
    return parts[next++];
  }
};

Script script;

// Set once the lines exist; the simulator's threads pass through the same calls meanwhile.
std::atomic<bool> linesMade{false};

// The connection in use, whose far end is emptied as the library sends, so that the library never
// waits for room however many messages a part makes it answer.
struct Connection {
  Descriptor peer;
  ino_t host = 0;
  std::string received;
};

Connection connection;

ino_t inodeOf(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 ? status.st_ino : 0;
}

struct Line {
  Descriptor master;
  Descriptor slave;  // held open, so that the line lives while the library closes and reopens it
  std::string device;
  dev_t number = 0;
};

std::array<Line, 2> lines;

// What the peer of the serial lines is doing.
struct Talk {
  const Line* line = nullptr;
  std::string heard;        // of the library's message that is still incomplete
  std::string_view rest;    // of the part
  std::string_view answer;  // not yet on the line, which was full
  bool granting = false;    // link requests are answered by the peer, not from the parts
  bool silent = false;      // the part holds too little for the answer
  int linksOpen = 0;        // that the peer has granted and the library not yet closed
};

Talk talk;

void makeLines() {
  for (Line& line : lines) {
    line.master = Descriptor{::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)};
    require(line.master && ::grantpt(line.master.get()) == 0 && ::unlockpt(line.master.get()) == 0,
            "a pseudo-terminal can be had");
    line.device = ::ptsname(line.master.get());
    line.slave = Descriptor{::open(line.device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC)};
    termios raw{};
    require(line.slave && ::tcgetattr(line.slave.get(), &raw) == 0, "the line opens");
    ::cfmakeraw(&raw);
    require(::tcsetattr(line.slave.get(), TCSANOW, &raw) == 0, "the line is raw");
    struct stat status {};
    require(::fstat(line.slave.get(), &status) == 0, "the line has a number");
    line.number = status.st_rdev;
  }
  linesMade = true;
}

const Line* lineOf(int fd) {
  if (!linesMade) return nullptr;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISCHR(status.st_mode)) return nullptr;
  for (const Line& line : lines) {
    if (status.st_rdev == line.number) return &line;
  }
  return nullptr;
}

void sendAnswer() {
  while (!talk.answer.empty()) {
    const ssize_t n = __real_write(talk.line->master.get(), talk.answer.data(), talk.answer.size());
    if (n <= 0) return;  // the library's next wait sends more
    talk.answer.remove_prefix(static_cast<size_t>(n));
  }
}

// The next so many bytes of the part, if it holds them.
std::optional<std::string_view> takeFromPart(size_t count) {
  if (talk.rest.size() < count) return std::nullopt;
  const std::string_view taken = talk.rest.substr(0, count);
  talk.rest.remove_prefix(count);
  return taken;
}

// To one whole message of the library.
void answer(std::string_view message) {
  // A link reply of two parameter bytes, the first of them not busy.
  constexpr std::string_view kGranted{"\x52\x00\x00\x02\x00\x00", kLinkReplyLength};
  const bool linkRequest = static_cast<uint8_t>(message[0]) == kLinkRequest;
  const bool opening = linkRequest && message.size() > kHeaderLength &&
                       static_cast<uint8_t>(message[kHeaderLength]) == kOpenLink;
  std::optional<std::string_view> part;
  if (opening) {
    part = script.take();
    talk.rest = part.value_or("");
  } else if (linkRequest) {
    --talk.linksOpen;
  }

  std::optional<std::string_view> reply;
  if (linkRequest && talk.granting) {
    if (part || !opening) reply = kGranted;
  } else if (linkRequest) {
    reply = takeFromPart(kLinkReplyLength);
  } else {
    reply = takeFromPart(talk.rest.size() < kHeaderLength ? kHeaderLength
                                                          : lengthOfMessageAt(talk.rest));
  }
  talk.silent = !reply;
  if (!reply) return;
  if (opening && static_cast<uint8_t>((*reply)[kHeaderLength]) != kLinkBusy) ++talk.linksOpen;
  talk.answer = *reply;
  sendAnswer();
}

// Whether all of the last answer is on the line, and the library has read it.
bool answerTaken() {
  int unread = 0;
  return talk.answer.empty() && ::ioctl(talk.line->slave.get(), FIONREAD, &unread) == 0 &&
         unread == 0;
}

// The library has written so many bytes to the line.
void hear(const Line& line, size_t count) {
  talk.line = &line;
  const size_t start = talk.heard.size();
  talk.heard.resize(start + count);
  for (size_t got = 0; got < count;) {
    pollfd arrived{line.master.get(), POLLIN, 0};
    require(__real_poll(&arrived, 1, kPatience) == 1, "what is written reaches the far end");
    const ssize_t n = ::read(line.master.get(), &talk.heard[start + got], count - got);
    if (n > 0) got += static_cast<size_t>(n);
  }
  while (talk.heard.size() >= kHeaderLength) {
    const size_t length = lengthOfMessageAt(talk.heard);
    if (talk.heard.size() < length) return;
    require(answerTaken(), "a message is read whole, and no more, before the next is sent");
    answer(std::string_view{talk.heard}.substr(0, length));
    talk.heard.erase(0, length);
  }
}

// Takes in what the library has sent; true when it has closed its end, which it reports as a reset
// where the library left some of the part unread.
bool drain() {
  std::array<char, 4096> bytes;
  ssize_t n = 0;
  while ((n = ::recv(connection.peer.get(), bytes.data(), bytes.size(), MSG_DONTWAIT)) > 0) {
    connection.received.append(bytes.data(), static_cast<size_t>(n));
  }
  return n == 0 || errno == ECONNRESET;
}

void requireClosed() {
  if (connection.peer) require(drain(), "a connection is closed once its command is done");
}

// Keeps errno as the real call left it.
template <class Work>
void aside(Work work) {
  const int error = errno;
  work();
  errno = error;
}

}  // namespace

const std::string& scriptedLine(int controller) {
  if (!linesMade) makeLines();
  return lines.at(controller).device;
}

void setScript(std::vector<std::string_view> parts, Links links) {
  script = {std::move(parts)};
  connection = {};
  talk = {.granting = links == Links::Granted};
}

void endScript() {
  requireClosed();
  require(talk.linksOpen <= 0, "a serial link that was opened is closed again");
  setScript({});
}

bool isScriptedHost(std::string_view address) {
  return std::ranges::find(kScriptedHosts, address) != std::end(kScriptedHosts);
}

const std::string& receivedOnConnection() { return connection.received; }

int connectScripted(int fd) {
  const auto part = script.take();
  if (!part) {
    errno = ECONNREFUSED;
    return -1;
  }
  requireClosed();
  int ends[2];
  require(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) == 0,
          "a socket pair can be had");
  const Descriptor host{ends[0]};
  connection = {.peer = Descriptor{ends[1]}};
  const int room = 1 << 22;  // the system may grant less; what does not fit is never sent
  ::setsockopt(ends[1], SOL_SOCKET, SO_SNDBUF, &room, sizeof room);
  std::string_view unsent = *part;
  while (!unsent.empty()) {
    const ssize_t n = __real_send(ends[1], unsent.data(), unsent.size(), MSG_NOSIGNAL);
    if (n <= 0) break;
    unsent.remove_prefix(static_cast<size_t>(n));
  }
  ::shutdown(ends[1], SHUT_WR);
  require(::dup3(host.get(), fd, O_CLOEXEC) == fd, "the socket takes the peer's end");
  connection.host = inodeOf(fd);
  return 0;
}

}  // namespace qelm::fuzz

using namespace qelm::fuzz;

// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming): the linker's names
extern "C" {

ssize_t __wrap_send(int fd, const void* data, size_t size, int flags) {
  const ssize_t sent = __real_send(fd, data, size, flags);
  if (connection.peer && inodeOf(fd) == connection.host) {
    aside([] { drain(); });
  }
  return sent;
}

ssize_t __wrap_write(int fd, const void* data, size_t size) {
  const ssize_t written = __real_write(fd, data, size);
  if (written > 0) {
    aside([&] {
      if (const Line* line = lineOf(fd)) hear(*line, static_cast<size_t>(written));
    });
  }
  return written;
}

// A wait for an answer that the peer will not send ends at once. Once all of the answer is on the
// line, a wait that no byte ends is one for more than the message: the library has framed it
// otherwise. The library's descriptor comes first; the test clock may watch one of its own behind
// it.
int __wrap_poll(pollfd* fds, nfds_t count, int timeout) {
  if (count >= 1 && (fds[0].events & POLLIN) != 0 && talk.line) {
    bool silent = false;
    bool allSent = false;
    aside([&] {
      if (lineOf(fds[0].fd) != talk.line) return;
      sendAnswer();
      silent = talk.silent;
      allSent = talk.answer.empty();
    });
    if (silent) {
      for (nfds_t i = 0; i < count; ++i) fds[i].revents = 0;
      return 0;
    }
    if (allSent) {
      const bool brief = timeout >= 0 && timeout <= kPatience;
      const int ready = __real_poll(fds, count, brief ? timeout : kPatience);
      require(ready != 0 || brief, "the library waits for no more than the message it is sent");
      return ready;
    }
  }
  return __real_poll(fds, count, timeout);
}
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)
