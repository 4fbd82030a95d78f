// The lines between a report's title and its body, each "key : value".
#pragma once

#include <array>
#include <string>

#include "core/date.h"
#include "core/revision.h"
#include "core/text.h"

namespace qelm {

enum class HeaderLine { Name, Date, Revision, FlashRevision, Type, Serial };

constexpr const char* keyOf(HeaderLine line) {
  constexpr const char* kKeys[] = {
      "KX Name",         "Date",         "Micro Program Revision", "Flash Program Revision",
      "Array Unit Type", "Serial Number"};
  return kKeys[static_cast<int>(line)];
}

constexpr std::array<HeaderLine, 5> headerLinesOf(Model model) {
  using enum HeaderLine;
  if (model == kKX440) return {Name, Date, Revision, Type, Serial};
  return {Name, Date, Revision, FlashRevision, Type};
}

// The local date and time, with `gap` between them.
inline std::string reportDate(const char* gap) {
  const std::tm now = localTime();
  return formatText("%4d/%02d/%02d%s%02d:%02d:%02d", now.tm_year + 1900, now.tm_mon + 1,
                    now.tm_mday, gap, now.tm_hour, now.tm_min, now.tm_sec);
}

}  // namespace qelm
