// An array's RAID groups and logical units, as both reports read them.
#pragma once

#include <array>

#include "convert/storage/raid_groups.h"
#include "ops/storage/lu_operation.h"

namespace qelm::raid_lu {

// Too large for the stack.
struct StorageLists {
  Result readGroups(Unit& unit) { return unit.modeSense(*RaidGroupConverter::create(groups)); }

  // Gives the number of logical units before the first gap.
  Outcome<int> readLus(Unit& unit) {
    return LogicalUnitOperation::createLogicalUnitOperation(unit)->getLogicalUnits(lus);
  }

  std::array<RaidGroup, QELM_MAX_RAID_GROUPS> groups{};
  std::array<LogicalUnit, QELM_MAX_LUS> lus{};
};

}  // namespace qelm::raid_lu
