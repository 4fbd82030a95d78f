#include "bench/recording.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <stdexcept>

namespace qelm::bench {
namespace {

namespace fs = std::filesystem;

constexpr uint16_t kControllerPort = 2000;
constexpr int kData = 0x29;
constexpr size_t kHeaderLength = 4;
constexpr size_t kLongestMessage = kHeaderLength + 0xFFFF;

void require(bool condition, const char* what) {
  if (!condition) throw std::runtime_error{what};
}

// The lines of both logs in the order in which they are written. The logs are one named pipe
// meanwhile, which never grows and so is never rotated.
std::vector<std::string> linesLoggedBy(const Work& work) {
  fs::create_directory("tap");
  require(::mkfifo("tap/svplog", S_IRUSR | S_IWUSR) == 0, "no named pipe");
  fs::create_symlink("svplog", "tap/apilog");

  auto lines = std::async(std::launch::async, [] {
    std::vector<std::string> read;
    std::ifstream pipe{"tap/svplog"};
    for (std::string line; std::getline(pipe, line);) read.push_back(line);
    return read;
  });
  std::ofstream keptOpen{"tap/svplog"};  // or the reader would see the end after every line
  ::setenv("QELM_LOG_DIR_PATH", "tap", 1);
  work();
  ::unsetenv("QELM_LOG_DIR_PATH");
  keptOpen.close();

  fs::remove_all("tap");
  return lines.get();
}

void append(const std::string& log, std::string_view line) {
  const int file =
      ::open(log.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  require(::write(file, line.data(), line.size()) == std::ssize(line), "cannot write a log");
  ::close(file);
}

}  // namespace

// The first run shows every message whole, the second the lines as they usually are.
Recording::Recording(const Work& work) : answer_(kLongestMessage) {
  ::setenv("TELQAN_TRACE_MAX", std::to_string(3 * kLongestMessage).c_str(), 1);
  const std::vector<std::string> whole = linesLoggedBy(work);
  ::unsetenv("TELQAN_TRACE_MAX");
  const std::vector<std::string> usual = linesLoggedBy(work);
  require(!whole.empty() && whole.size() == usual.size(), "the work does not repeat itself");

  for (size_t i = 0; i < whole.size(); ++i) {
    steps_.push_back(parse(whole[i]));
    steps_.back().line = usual[i] + '\n';
  }
}

// "2003 03/15 Sat 10:20:30  LAN  send    26000000", or a line of the API log.
Recording::Step Recording::parse(std::string_view wholeLine) {
  constexpr size_t kTagColumn = 30;
  constexpr size_t kDataColumn = 38;
  if (wholeLine.find(" KX_") != std::string_view::npos) return {.log = fs::absolute("log/apilog")};

  const std::string_view tag = wholeLine.substr(kTagColumn, 4);
  const std::string data{wholeLine.substr(kDataColumn)};
  Step step{.log = fs::absolute("log/svplog")};
  if (tag == "open") {
    step.action = Action::Connect;
    step.peer.sin_family = AF_INET;
    step.peer.sin_port = htons(kControllerPort);
    ::inet_pton(AF_INET, data.c_str(), &step.peer.sin_addr);
  } else if (tag == "clos") {
    step.action = Action::Close;
  } else {
    step.action = tag == "send" ? Action::Send : Action::Receive;
    step.message = sim::Image::fromHex(data);
    // Of secret data the log shows the header alone.
    if (step.message.u8(0) == kData) step.message.resize(kHeaderLength + step.message.u16(2));
  }
  return step;
}

// In the library's order: a line announces what is done, but follows what was received.
void Recording::replay() {
  for (const Step& step : steps_) {
    if (step.action != Action::Receive) append(step.log, step.line);
    perform(step);
    if (step.action == Action::Receive) append(step.log, step.line);
  }
}

void Recording::perform(const Step& step) {
  const sim::Image& message = step.message;
  switch (step.action) {
    case Action::None: break;
    case Action::Connect:
      socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      require(
          ::connect(socket_, reinterpret_cast<const sockaddr*>(&step.peer), sizeof step.peer) == 0,
          "cannot connect");
      break;
    case Action::Send:
      require(::send(socket_, message.data(), message.size(), MSG_NOSIGNAL) == std::ssize(message),
              "cannot send");
      break;
    case Action::Receive:
      require(::recv(socket_, answer_.data(), message.size(), MSG_WAITALL) == std::ssize(message) &&
                  answer_.u32(0) == message.u32(0),
              "the array has left the recorded dialogue");
      break;
    case Action::Close: ::close(socket_); break;
  }
}

}  // namespace qelm::bench
