// The real-time clock: on sub-page 3E03 of a KX220, on sub-page 3E13 of the later models.
#pragma once

#include "sim/array.h"

namespace sim {

// It stands still, and only a write with the clock request sets it.
class Clock {
 public:
  explicit Clock(Array& array);

  // Year, month, day, hour, minute and second, as "03 04 01 12 00 00".
  std::string digits() const { return page_.image().hex(offset_, kLength); }
  void set(std::string_view digits) { page_.image().put(offset_, Image::fromHex(digits)); }

 private:
  static constexpr size_t kLength = 6;

  bool onWizardPage_;
  Page& page_;
  size_t offset_;
};

}  // namespace sim
