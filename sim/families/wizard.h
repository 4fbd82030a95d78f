// The set-up wizard's parameters: sub-page 3E03 and the controllers' 3E04 and 3E05 (3E29 and 3E2A
// in 128-LU mode), and their read-only second set, 3E09 to 3E0B (3E2C and 3E2D).
#pragma once

#include "sim/array.h"

namespace sim {

// The parameters are plain bytes of the pages' images, which a write changes at once unless it is
// a check only. Both sets of a new array hold the same values, all of them ones that a system
// parameter list can state. Nothing else in the simulator follows them.
class Wizard {
 public:
  enum class Set { First, Second };

  explicit Wizard(Array& array);

  PageKey systemPage(Set set = Set::First) const { return set == Set::First ? 0x3E03 : 0x3E09; }
  PageKey controllerPage(int controller, Set set = Set::First) const;

  // The stored bodies, to seed or to inspect.
  Image& system(Set set = Set::First) { return array_.page(systemPage(set)).image(); }
  Image& controller(int number, Set set = Set::First) {
    return array_.page(controllerPage(number, set)).image();
  }

 private:
  Array& array_;
};

}  // namespace sim
