// The host's date and time, with English names whatever the locale.
#pragma once

#include <ctime>

namespace qelm {

inline constexpr const char* kWeekdayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
inline constexpr const char* kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

inline std::tm localTime(std::time_t time = std::time(nullptr)) {
  std::tm local{};
  localtime_r(&time, &local);
  return local;
}

}  // namespace qelm
