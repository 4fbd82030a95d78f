// LogicalUnit, to and from the pages that define one: 0x31 and 0x37 of its own LUN.
#pragma once

#include <qelm/logical_units.h>

#include "pages/storage/lu_definition.h"
#include "pages/storage/raid_groups.h"

namespace qelm::LogicalUnitConverter {

// Leaves `luNumber`, `raid_level` and `rg_last_lu` alone.
void createLogicalUnit(const ModeParam& definition, ModeParam37 condition, LogicalUnit& lu);

// Each turns page 0x31, as it was read, into a request. Its block length is set when it is sent.
void setModeParam31(ModeParam31 page, LogicalUnit& lu);  // also makes `defaultCTL` 0 or 1
void setLUExtensionParam(ModeParam31 page, uint32_t capacity);
void setLUCTLChangeParam(ModeParam31 page, int defaultController);
void setLUStagingParam(ModeParam31 page, int staging);
void setLURemoveParam(ModeParam31 page);

// Asks the array to start afresh with the RAID groups that it has, which leaves no logical unit.
void setLUAllDeleteParam(ModeParam3A page);

}  // namespace qelm::LogicalUnitConverter
