// None of these functions checks the array first, so each goes by what the registered model
// suggests.
#include "ops/storage/table_edits.h"

#include "api/frame.h"
#include "convert/storage/raid_groups.h"

using namespace qelm;

namespace {

// Kept for compatibility: whatever spoils the look-up is reported as a missing unit.
Result withUnitBeforeKX440(const char* name, auto body) {
  const Outcome<UnitParam> record = getUnit(name);
  if (!record) return kNoSuchUnit;
  Unit unit{*record};
  return unit.getKXType() == kKX440 ? kWrongModel : body(unit);
}

}  // namespace

KXResult KX_SetCouplingLU(const char* name, const CouplingLU* pair) {
  return apiCall(__func__, {name, pair}, [&] {
    if (!pair || !fitInBytes(pair->primary_lu, pair->second_lu)) return kInvalidArgument;
    return withUnit(name, [&](Unit& unit) { return setCouplingLU(unit, *pair); });
  });
}

KXResult KX_SetLogicalUnit64(const char* name, const LogicalUnit* lus) {
  return apiCall(__func__, {name, lus}, [&] {
    if (!lus) return kInvalidArgument;
    const std::span<const LogicalUnit, kLuTableEntries> list{lus, kLuTableEntries};
    return withUnitBeforeKX440(name, [&](Unit& unit) { return setLogicalUnit64(unit, list); });
  });
}

KXResult KX_SetRG20(const char* name, const RaidGroup* groups) {
  return apiCall(__func__, {name, groups}, [&] {
    if (!groups) return kInvalidArgument;
    const std::span<const RaidGroup, QELM_MAX_RAID_GROUPS> list{groups, QELM_MAX_RAID_GROUPS};
    return withUnitBeforeKX440(name, [&](Unit& unit) {
      return unit.modeSelect(*RaidGroupConverter::createRedefine(list));
    });
  });
}
