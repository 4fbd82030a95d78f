// The floppy drives of a KX330's controllers: diagnostic page 0xFC.
#pragma once

#include <array>

#include "sim/array.h"

namespace sim {

class FloppyDrive {
 public:
  explicit FloppyDrive(Array& array);

  std::array<int, 2> status{};  // what each controller's test finds

 private:
  Reply test(const Command& command) const;
};

}  // namespace sim
