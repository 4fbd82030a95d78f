#include "link/stream.h"

#include <poll.h>

#include <algorithm>
#include <cstdio>

#include "core/clock.h"
#include "core/log.h"
#include "core/text.h"

namespace qelm {
namespace {

// Leaves errno as it is.
void logError(const char* operation) {
  const int error = errno;
  Log{kConnectionLog}.logQuietly(
      [&] { return formatText("error: %s: errno = %X\n", operation, error); });
  errno = error;
}

}  // namespace

bool Stream::waitLoop(Direction direction, int seconds) const {
  using std::chrono::milliseconds;
  const milliseconds deadline = monotonicTime() + std::chrono::seconds{seconds};
  pollfd wanted{fd_.get(), direction == Direction::Read ? short{POLLIN} : short{POLLOUT}, 0};
  return resumed([&] {
           const milliseconds left = std::max(deadline - monotonicTime(), milliseconds{0});
           return ::poll(&wanted, 1, seconds == kNoTimeOut ? -1 : static_cast<int>(left.count()));
         }) > 0;
}

// No descriptor blocks, so the attempt comes first: most need no wait.
template <class Transfer>
ssize_t Stream::transfer(Direction direction, Transfer attempt) {
  if (!fd_) return -1;
  do {
    const ssize_t n = resumed(attempt);
    if (n >= 0) return n;
    if (errno != EAGAIN) {
      logError(direction == Direction::Read ? "read" : "write");
      break;
    }
  } while (waitLoop(direction, timeout_));
  return -1;
}

ssize_t Stream::write(ByteSpan data) {
  return transfer(Direction::Write, [&] { return write0(data); });
}

ssize_t Stream::read(std::span<uint8_t> buffer) {
  return transfer(Direction::Read, [&] { return read0(buffer); });
}

bool Stream::send(ByteSpan data) {
  if (!fd_) return false;
  while (!data.empty()) {
    const ssize_t n = write(data);
    if (n < 0) {
      std::perror("Stream::write(): ");
      return false;
    }
    data = data.subspan(static_cast<size_t>(n));
  }
  return true;
}

bool Stream::receive(std::span<uint8_t> buffer) {
  while (!buffer.empty()) {
    const ssize_t n = read(buffer);
    if (n <= 0) return false;
    buffer = buffer.subspan(static_cast<size_t>(n));
  }
  return true;
}

std::optional<OwnedBytes> Stream::receive() {
  constexpr int kFirstSize = 300;
  OwnedBytes data;
  int filled = 0;
  while (filled == data.getLength()) {  // a read that fills the buffer may have left more
    data.resize(std::max(kFirstSize, 2 * filled));
    filled += static_cast<int>(std::max<ssize_t>(read(data.getRange(filled)), 0));
  }
  if (filled == 0) return std::nullopt;
  data.resize(filled);
  return data;
}

}  // namespace qelm
