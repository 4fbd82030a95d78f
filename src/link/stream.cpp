#include "link/stream.h"

#include <poll.h>

#include <algorithm>
#include <cstdio>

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

Deadline Stream::timeOutFromNow() const {
  if (timeout_ == kNoTimeOut) return std::nullopt;
  return monotonicTime() + std::chrono::seconds{timeout_};
}

bool Stream::waitLoop(Direction direction, Deadline deadline) const {
  return waitReady(fd_.get(), direction == Direction::Read ? short{POLLIN} : short{POLLOUT},
                   deadline);
}

// No descriptor blocks, so the attempt comes first: most need no wait.
template <class Transfer>
ssize_t Stream::transfer(Direction direction, Transfer attempt, Deadline deadline) {
  if (!fd_) return -1;
  do {
    const ssize_t n = resumed(attempt);
    if (n >= 0) return n;
    if (errno != EAGAIN) {
      logError(direction == Direction::Read ? "read" : "write");
      break;
    }
  } while (waitLoop(direction, earlier(timeOutFromNow(), deadline)));
  return -1;
}

ssize_t Stream::write(ByteSpan data) {
  return transfer(
      Direction::Write, [&] { return write0(data); }, std::nullopt);
}

ssize_t Stream::read(std::span<uint8_t> buffer) {
  return transfer(
      Direction::Read, [&] { return read0(buffer); }, std::nullopt);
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

// Past the deadline, not even what has arrived is taken.
bool Stream::receive(std::span<uint8_t> buffer, Deadline deadline) {
  while (!buffer.empty()) {
    if (deadline && monotonicTime() >= *deadline) return false;
    const ssize_t n = transfer(
        Direction::Read, [&] { return read0(buffer); }, deadline);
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
