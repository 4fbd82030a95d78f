// Who the array is and how its hardware is doing: the status page 0x33, the warning page 0x39 and
// a KX440's names on 3E34.
#pragma once

#include <array>
#include <string>

#include "sim/array.h"

namespace sim {

// The parts' condition bits are plain bytes of the two pages' images; a new array is healthy.
class Identity {
 public:
  explicit Identity(Array& array);

  std::array<std::string, 2> revision;  // by controller
  std::string serial;

 private:
  void render(int controller, Image& body) const;

  const Profile& profile_;
};

}  // namespace sim
