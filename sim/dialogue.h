// The array's side of the SVP protocol.
#pragma once

#include <mutex>

#include "sim/array.h"

namespace sim {

// The messages of one connection or one serial line.
class Wire {
 public:
  // Thrown when the host has gone, the port is being shut, or the array hangs up.
  struct Closed {};

  // `stop` is a descriptor that becomes readable when the port is shut.
  Wire(int fd, int stop, bool serial) : fd_(fd), stop_(stop), serial_(serial) {}

  bool isSerial() const { return serial_; }

  Image receive();  // one whole message
  void send(std::span<const uint8_t> bytes);

  // Waits until a descriptor is ready; throws Closed when the port is shut first.
  static void wait(int fd, short events, int stop);

 private:
  void read(std::span<uint8_t> buffer);

  int fd_;
  int stop_;
  bool serial_;
};

// Answers what the host sends until the wire closes; on the LAN that is one dialogue.
// The array is locked while a dialogue lasts.
void serve(Wire& wire, Array& array, std::mutex& lock, int controller);

}  // namespace sim
