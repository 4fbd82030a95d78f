#include "link/socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <memory>

#include "core/numbers.h"
#include "core/text.h"

namespace qelm {

std::optional<uint32_t> Socket::nameToAddress(const std::string& name) {
  if (!isLetter(name[0]) && !isDigit(name[0])) return std::nullopt;
  if (const auto address = dotNotationToAddress(name)) return address;

  addrinfo wanted{};
  wanted.ai_family = AF_INET;
  wanted.ai_socktype = SOCK_STREAM;
  addrinfo* first = nullptr;
  if (::getaddrinfo(name.c_str(), nullptr, &wanted, &first) != 0) return std::nullopt;
  const std::unique_ptr<addrinfo, void (*)(addrinfo*)> found{first, ::freeaddrinfo};
  return ntohl(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
}

bool Socket::open() {
  if (!address_) address_ = nameToAddress(host_);
  if (!address_ || *address_ == INADDR_NONE) return false;

  fd_ = Descriptor{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
  if (fd_ && connectTo(*address_)) return true;
  close();
  return false;
}

// How long an attempt may take is left to the operating system.
bool Socket::connectTo(uint32_t address) {
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  peer.sin_port = htons(port_);
  peer.sin_addr.s_addr = htonl(address);
  if (::connect(fd_.get(), reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0) return true;
  if ((errno != EINPROGRESS && errno != EINTR) || !waitLoop(Direction::Write, std::nullopt)) {
    return false;
  }
  int error = 0;
  socklen_t size = sizeof error;
  return ::getsockopt(fd_.get(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

ssize_t Socket::write0(ByteSpan data) {
  return ::send(fd_.get(), data.data(), data.size(), MSG_NOSIGNAL);
}

ssize_t Socket::read0(std::span<uint8_t> buffer) {
  return ::recv(fd_.get(), buffer.data(), buffer.size(), 0);
}

}  // namespace qelm
