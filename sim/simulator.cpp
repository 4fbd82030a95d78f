#include "sim/simulator.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "sim/dialogue.h"

namespace sim {
namespace {

constexpr uint16_t kControllerPort = 2000;

int checked(int result, const char* call) {
  if (result < 0) throw std::system_error{errno, std::generic_category(), call};
  return result;
}

class Fd {
 public:
  Fd() = default;
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { reset(); }

  operator int() const { return fd_; }
  void reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

bool listenOn(Fd& listener, const std::string& host) {
  listener.reset(checked(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "socket"));
  const int on = 1;
  ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(kControllerPort);
  ::inet_pton(AF_INET, host.c_str(), &address.sin_addr);
  return ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
         ::listen(listener, SOMAXCONN) == 0;
}

}  // namespace

std::string freshLoopbackAddress() {
  static std::atomic<unsigned> handedOut;
  const auto process = static_cast<unsigned>(::getpid());
  const unsigned number = handedOut++;
  return "127." + std::to_string(1 + (process / 256 + number / 254) % 254) + '.' +
         std::to_string(process % 256) + '.' + std::to_string(1 + number % 254);
}

// One controller's listener or serial line, with the thread that serves it.
class Simulator::Port {
 public:
  Port(Simulator& owner, int controller) : owner_(owner), controller_(controller) {
    int ends[2];
    checked(::pipe2(ends, O_CLOEXEC), "pipe");
    stopped_.reset(ends[0]);
    stop_.reset(ends[1]);

    const bool lan = owner.link_ == Link::Lan;
    owner.hosts_.at(controller) = lan ? openListener() : openTerminal();
    thread_ = std::thread{lan ? &Port::serveLan : &Port::serveSerial, this};
  }

  ~Port() {
    stop_.reset();
    thread_.join();
  }

 private:
  std::string openListener() {
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string host = freshLoopbackAddress();
      if (listenOn(fd_, host)) return host;
    }
    throw std::system_error{errno, std::generic_category(), "no free address for port 2000"};
  }

  // Holding the slave open keeps the line alive while the host closes and reopens it.
  std::string openTerminal() {
    fd_.reset(checked(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC), "posix_openpt"));
    checked(::unlockpt(fd_), "unlockpt");
    std::string device = ::ptsname(fd_);
    slave_.reset(checked(::open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC), "open"));
    return device;
  }

  void serveLan() {
    try {
      while (true) {
        Wire::wait(fd_, POLLIN, stopped_);
        Fd connection;
        connection.reset(::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC));
        if (connection >= 0) serveWire(connection);
      }
    } catch (const Wire::Closed&) {  // NOLINT(bugprone-empty-catch): the port was shut
    }
  }

  // A hang-up ends a serial line for good. The slave stays open, so that no other pseudo-terminal
  // gets its name while the host may still try it.
  void serveSerial() {
    serveWire(fd_);
    fd_.reset();
  }

  void serveWire(int fd) {
    Wire wire{fd, stopped_, owner_.link_ == Link::Serial};
    serve(wire, owner_.array_, owner_.lock_, controller_);
  }

  Simulator& owner_;
  int controller_;
  Fd fd_;
  Fd slave_;
  Fd stop_;  // closing it makes stopped_ readable
  Fd stopped_;
  std::thread thread_;
};

Simulator::Simulator(Profile profile, Link link) : array_(std::move(profile)), link_(link) {
  for (int controller = 0; controller < array_.profile().controllers(); ++controller) {
    ports_.at(controller) = std::make_unique<Port>(*this, controller);
  }
}

Simulator::~Simulator() = default;

Array& Simulator::operator*() {
  const std::lock_guard waited{lock_};
  return array_;
}

void Simulator::unplug(int controller) { ports_.at(controller).reset(); }

}  // namespace sim
