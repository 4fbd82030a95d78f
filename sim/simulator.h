// A simulated array behind real ports: TCP port 2000 on loopback addresses of its own, so that
// many run side by side, or pseudo-terminals.
#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <string>

#include "sim/array.h"

namespace sim {

enum class Link { Lan, Serial };

class Simulator {
 public:
  explicit Simulator(Profile profile = {}, Link link = Link::Lan);
  ~Simulator();

  // The array, once the dialogue in progress has ended. Use it between calls of the library.
  Array& operator*();
  Array* operator->() { return &**this; }

  Link link() const { return link_; }

  // What to register for a controller: an address or a device. Empty when there is none.
  const std::string& host(int controller) const { return hosts_.at(controller); }

  // From now on the controller refuses connections.
  void unplug(int controller);

 private:
  class Port;

  Array array_;
  std::mutex lock_;
  Link link_;
  std::array<std::string, 2> hosts_;
  std::array<std::unique_ptr<Port>, 2> ports_;
};

// An address in 127.0.0.0/8 that this process has not handed out yet, and no other is likely to.
std::string freshLoopbackAddress();

}  // namespace sim
