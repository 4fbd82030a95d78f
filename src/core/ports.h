// Host port numbers: the KX220 numbers its four ports differently from the other models.
#pragma once

#include "core/numbers.h"

namespace qelm {

constexpr bool isLegalPort(int port) { return inRange(port, 0, 3); }

// Between a record's port and the KX220's own, in both directions; -1 for no port.
constexpr int port_convert(int port) {
  constexpr int kKX220Port[] = {0, 2, 1, 3};
  return isLegalPort(port) ? kKX220Port[port] : -1;
}

// The same for the set-up wizard. A cabinet of device type 3 has only the ports 2 and 3.
constexpr int wz_port_convert(int port, int deviceType) {
  constexpr int kTwoPortCabinet = 3;
  if (deviceType != kTwoPortCabinet) return port_convert(port);
  return inRange(port, 0, 1) ? port + 2 : -1;
}

}  // namespace qelm
