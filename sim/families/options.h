// The optional features of the microcode: sub-page 3E01.
#pragma once

#include <array>
#include <string>

#include "sim/array.h"

namespace sim {

// The option with code n sits in entry n - 1. A new array knows the codes 1 to 11, under the names
// "OPT1" to "OPT11", and has none of them installed.
class Options {
 public:
  struct Entry {
    int code = 0;
    bool installed = false;
    bool enabled = false;
    bool bundled = false;
    std::string name;
  };

  explicit Options(Array& array);

  Entry& entry(int code) { return entries_.at(static_cast<size_t>(code - 1)); }
  bool enabled(int code) const { return entries_.at(static_cast<size_t>(code - 1)).enabled; }

  // Installs an option, switched off; installs it and switches it on.
  Entry& install(int code);
  void enable(int code) { install(code).enabled = true; }

 private:
  void render(Image& body) const;
  Status apply(const Image& body);
  size_t offsetOf(size_t index) const { return firstEntry_ + 32 * index; }

  size_t firstEntry_;
  std::array<Entry, 50> entries_;
};

}  // namespace sim
