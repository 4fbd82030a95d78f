// The tables with an entry per logical unit come in up to three sizes, each a page of its own.
#pragma once

#include "core/revision.h"
#include "pages/page_codes.h"

namespace qelm {

struct LuPageChoice {
  PageId usual;
  PageId in128LUMode;
  PageId onKX440 = usual;

  constexpr PageId of(const Revision& micro) const {
    if (micro.getKXType() == kKX440) return onKX440;
    return micro.is128LUMode() ? in128LUMode : usual;
  }
};

inline constexpr LuPageChoice kLuTablePages{kLuTablePage, kLuTablePageEx};
inline constexpr LuPageChoice kIntegratedLuPages{kIntegratedLuPage, kIntegratedLuPageEx,
                                                 kIntegratedLuPageKX440};

// From this microcode on, logical units take any number, and go with a group that is deleted.
inline constexpr Revision kFreeLuNumbersSince{"0509"};

// The width of an LU number in a command, and in the requests that name one.
constexpr int luNumberBits(Model model) { return model == kKX440 ? 16 : 8; }

}  // namespace qelm
