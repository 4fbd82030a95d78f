// The reader of the configuration report, for every model. It changes nothing on the array.
#pragma once

#include "convert/storage/lu_table.h"
#include "convert/storage/raid_groups.h"
#include "unit/unit.h"

namespace qelm {

enum class ImportPurpose {
  Rebuild,  // the array is to be emptied, and built anew from the lists
  Update    // the file begins with "[Update]"
};

// Fills the lists from the file, and checks the file's drives against those of the unit, which has
// been checked.
Outcome<ImportPurpose> getRaidLuData(const Unit& unit, const char* path, RaidGroupList groups,
                                     LuList lus);

}  // namespace qelm
