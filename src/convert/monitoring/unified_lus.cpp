#include "convert/monitoring/unified_lus.h"

#include <algorithm>

#include <qelm/base.h>

#include "convert/storage/lu_page_choice.h"
#include "pages/storage/integrated_lus.h"
#include "unit/unit.h"

namespace qelm {

PageId UnifiedLus::pageOf(const Unit& unit) { return kIntegratedLuPages.of(unit.getMicro()); }

bool UnifiedLus::isMember(int lu) const {
  return visitIntegratedLus(page_, [&](const auto& table) { return table.isMember(lu); });
}

bool UnifiedLus::isParent(int lu) const {
  return visitIntegratedLus(page_, [&](const auto& table) { return table.isParent(lu); });
}

std::vector<int> UnifiedLus::members(int lu) const {
  return visitIntegratedLus(page_, [&](const auto& table) {
    std::vector<int> numbers;
    const int count = std::min(table.getChildLuCount(lu), table.kChildSlots);
    for (int slot = 0; slot < count; ++slot) {
      const int number = table.getChildLuNumber(lu, slot);
      if (inRange(number, 0, QELM_MAX_LUS - 1)) numbers.push_back(number);
    }
    return numbers;
  });
}

}  // namespace qelm
