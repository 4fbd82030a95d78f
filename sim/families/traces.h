// What the controllers have recorded: automatic dumps (page 0xF6) and traces (page 0xF8).
#pragma once

#include <array>
#include <compare>
#include <map>

#include "sim/array.h"

namespace sim {

class Traces {
 public:
  struct Key {
    int controller = 0;
    int area = 0;
    int kind = 0;

    auto operator<=>(const Key&) const = default;
  };

  explicit Traces(Array& array);

  std::array<Image, 2> dump{Image(16), Image(16)};  // by controller; a blank header means none
  std::map<Key, Image> trace;                       // one that is not listed is empty
};

}  // namespace sim
