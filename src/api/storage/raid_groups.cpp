#include "convert/storage/raid_groups.h"

#include "api/frame.h"
#include "convert/drives/drive_check.h"

using namespace qelm;

KXResult KX_GetRaidGroups(const char* name, RaidGroup* groups) {
  return apiCall(__func__, {name, groups}, [&] {
    if (!groups) return kInvalidArgument;
    const RaidGroupList list{groups, QELM_MAX_RAID_GROUPS};
    return readWith(name, {}, *RaidGroupConverter::create(list));
  });
}

KXResult KX_RaidGroupAdd(const char* name, const RaidGroup* group) {
  return apiCall(__func__, {name, group}, [&] {
    if (!group) return kInvalidArgument;
    if (Result rc = rgParamCheck(*group)) return rc;
    return withInitializedUnit(name, [&](Unit& unit) {
      if (Result rc = ValidDriveCheck(unit, group->row, group->port)) return rc;
      return unit.modeSelect(*RaidGroupConverter::createAdd(*group));
    });
  });
}

KXResult KX_RaidGroupExpand(const char* name, const RaidGroup* group) {
  return apiCall(__func__, {name, group}, [&] {
    if (!group) return kInvalidArgument;
    if (Result rc = rgParamCheck(*group)) return rc;
    return writeWith(name, {}, *RaidGroupConverter::createExpand(*group));
  });
}

KXResult KX_RaidGroupDelete(const char* name, int rgnum) {
  return apiCall(__func__, {name, rgnum}, [&] {
    if (!fitsField(rgnum, 8)) return kInvalidArgument;
    return writeWith(name, {}, *RaidGroupConverter::createDelete(rgnum));
  });
}

KXResult KX_RaidGroupAllDelete(const char* name) {
  return apiCall(__func__, {name},
                 [&] { return writeWith(name, {}, *RaidGroupConverter::createAllDelete()); });
}
