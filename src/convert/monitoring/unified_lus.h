// Which logical units make up a unified one, whichever of the three pages says so.
#pragma once

#include <cstdint>
#include <vector>

#include "unit/converter.h"

namespace qelm {

// The KX330's microcode that brought unification, and the pinned-data page's present layout.
inline constexpr Revision kUnificationSince{"0509"};

// A view of the page; it must not outlive it.
class UnifiedLus {
 public:
  static PageId pageOf(const Unit& unit);

  explicit UnifiedLus(const ModeParam& page) : page_(page) {}

  bool isMember(int lu) const;
  bool isParent(int lu) const;  // meaningful for a member

  // A parent's list, which usually includes itself. Numbers that no table holds are left out.
  std::vector<int> members(int lu) const;

 private:
  const ModeParam& page_;
};

// Adds one counter to another. Both hold the bits of unsigned numbers, so the sum wraps.
constexpr void addCounter(int& sum, int counter) {
  sum = static_cast<int>(static_cast<uint32_t>(sum) + static_cast<uint32_t>(counter));
}

}  // namespace qelm
