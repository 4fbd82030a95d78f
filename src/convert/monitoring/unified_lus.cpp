#include "convert/monitoring/unified_lus.h"

#include <algorithm>

#include <qelm/pinned_data.h>
#include <qelm/statistics.h>

#include "pages/storage/integrated_lus.h"
#include "unit/unit.h"

namespace qelm {
namespace {

constexpr int kTableEntries = std::min(QELM_STAT_LUS, QELM_PIN_LUS);

auto visitTable(const ModeParam& page, auto visit) {
  if (page.getId() == kIntegratedLuPageKX440) return visit(ModeParam3E82KX440{page});
  if (page.getId() == kIntegratedLuPageEx) return visit(ModeParam3E32{page});
  return visit(ModeParam3E23{page});
}

}  // namespace

PageId UnifiedLus::pageOf(const Unit& unit) {
  if (unit.getKXType() == kKX440) return kIntegratedLuPageKX440;
  return unit.is128LUMode() ? kIntegratedLuPageEx : kIntegratedLuPage;
}

bool UnifiedLus::isMember(int lu) const {
  return visitTable(page_, [&](const auto& table) { return table.getLuUniteInfo(lu) == 1; });
}

bool UnifiedLus::isParent(int lu) const {
  return visitTable(page_, [&](const auto& table) { return table.getParentChildInfo(lu) == 0; });
}

std::vector<int> UnifiedLus::members(int lu) const {
  return visitTable(page_, [&](const auto& table) {
    std::vector<int> numbers;
    const int count = std::min(table.getChildLuCount(lu), table.kChildSlots);
    for (int slot = 0; slot < count; ++slot) {
      const int number = table.getChildLuNumber(lu, slot);
      if (inRange(number, 0, kTableEntries - 1)) numbers.push_back(number);
    }
    return numbers;
  });
}

}  // namespace qelm
