// A byte pipe to one peer, on which no wait outlasts its time-out.
#pragma once

#include <sys/types.h>

#include <optional>
#include <span>

#include "core/bytes.h"
#include "core/clock.h"
#include "core/posix.h"

namespace qelm {

class Stream {
 public:
  static constexpr int kNoTimeOut = -1;

  virtual ~Stream() = default;

  [[nodiscard]] virtual bool open() = 0;
  bool close() { return fd_.close(); }
  int getFD() const { return fd_.get(); }

  // The seconds that each single read or write may wait.
  void setTimeOut(int seconds) { timeout_ = seconds; }
  int getTimeOut() const { return timeout_; }

  // When a wait that begins now runs out of its time-out.
  Deadline timeOutFromNow() const;

  // One transfer: the number of bytes, or -1. A read of 0 is the end of input.
  ssize_t write(ByteSpan data);  // within the time-out
  ssize_t read(std::span<uint8_t> buffer);

  // Sends everything.
  [[nodiscard]] bool send(ByteSpan data);

  // Fills the buffer completely. Each wait ends with the time-out, and the whole by the deadline.
  [[nodiscard]] bool receive(std::span<uint8_t> buffer, Deadline deadline = std::nullopt);

  // A reply of unknown length: what has arrived, or nothing when no byte does.
  std::optional<OwnedBytes> receive();

  // Throws away what has arrived and not been read, where the link keeps it from one use to the
  // next.
  virtual void discardInput() {}

 protected:
  enum class Direction { Read, Write };

  // Waits until the descriptor is ready; false when the time runs out.
  bool waitLoop(Direction direction, Deadline deadline) const;

  virtual ssize_t write0(ByteSpan data) = 0;
  virtual ssize_t read0(std::span<uint8_t> buffer) = 0;

  Descriptor fd_;  // opened so that it never blocks

 private:
  template <class Transfer>
  ssize_t transfer(Direction direction, Transfer attempt, Deadline deadline);

  int timeout_ = 10;
};

}  // namespace qelm
