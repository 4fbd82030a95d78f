// The connections to both controllers of an array.
#pragma once

#include <array>
#include <memory>

#include "link/connection.h"

namespace qelm {

class SVPConnection {
 public:
  explicit SVPConnection(const LinkTarget& target);

  // Runs a command on a controller and turns however it ends into one result. After a CHECK
  // CONDITION the operation holds the sense data. A UNIT ATTENTION makes it run the command again.
  Result start(SVPOperation& operation, int ctl);

 private:
  std::array<std::unique_ptr<ConnectType>, kControllers> connections_;  // null: not usable
};

}  // namespace qelm
