// RaidGroup, to and from page 0x3A.
#pragma once

#include <span>

#include <qelm/raid_groups.h>

#include "unit/converter.h"

namespace qelm {

using RaidGroupList = std::span<RaidGroup, QELM_MAX_RAID_GROUPS>;

// From the KX330 on, the array's code for RAID 0. On a KX220 it is another level.
inline constexpr int kRaid0OnPage = 128;

// Whether the six members that define a group fit their bytes.
Result rgParamCheck(const RaidGroup& group);

struct RaidGroupConverter {
  // To read.
  static ConverterPtr create(RaidGroupList groups);

  // To write.
  static ConverterPtr createAdd(const RaidGroup& group);
  static ConverterPtr createExpand(const RaidGroup& group);
  static ConverterPtr createDelete(int number);
  static ConverterPtr createAllDelete();

  // Defines as many groups anew as the array can hold; further records are ignored.
  static ConverterPtr createRedefine(std::span<const RaidGroup, QELM_MAX_RAID_GROUPS> groups);
};

}  // namespace qelm
