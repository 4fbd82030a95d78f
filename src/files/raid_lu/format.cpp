#include "files/raid_lu/format.h"

#include <qelm/drives.h>
#include <qelm/logical_units.h>
#include <qelm/raid_groups.h>

#include "pages/drives/drive_position.h"

namespace qelm::raid_lu {
namespace {

constexpr Word kLevels[] = {{QELM_RAID_0, "0"}, {QELM_RAID_1, "1"},     {QELM_RAID_3, "3"},
                            {QELM_RAID_5, "5"}, {QELM_RAID_0_1, "0+1"}, {128, "B"},
                            {193, "C"}};
constexpr Word kLevelsKX440[] = {
    {QELM_RAID_0, "0"}, {QELM_RAID_1, "1"}, {QELM_RAID_5, "5"}, {QELM_RAID_0_1, "0+1"}};

constexpr Word kLuStatuses[] = {{QELM_LU_NORMAL, "Normal"},
                                {QELM_LU_UNFORMATTED, "Unformat"},
                                {QELM_LU_REGRESSED, "Regressed"},
                                {QELM_LU_DETACHED, "Detached"}};
constexpr Word kLuStatusesKX440[] = {
    {QELM_LU_NORMAL, "Normal"},          {QELM_LU_UNFORMATTED, "Unformat"},
    {QELM_LU_REGRESSED, "Regressed"},    {QELM_LU_UNFORMATTED_4, "Unformat"},
    {QELM_LU_UNFORMATTED_5, "Unformat"}, {QELM_LU_DETACHED, "Detached"}};

constexpr Word kCapacitiesKX220[] = {{8284439, "4GB"},
                                     {17171159, "9GB"},
                                     {35090419, "18GB"},
                                     {70010627, "36GB"},
                                     {140066231, "72GB"}};
constexpr Word kCapacitiesKX330[] = {{QELM_CAPACITY_9GB, "9GB"},
                                     {QELM_CAPACITY_18GB, "18GB"},
                                     {QELM_CAPACITY_36GB, "36GB"},
                                     {QELM_CAPACITY_72GB, "72GB"},
                                     {QELM_CAPACITY_180GB, "180GB"}};
constexpr Word kCapacitiesKX440[] = {{QELM_CAPACITY_36GB, "36GB"},
                                     {QELM_CAPACITY_72GB, "72GB"},
                                     {QELM_CAPACITY_146GB, "146GB"},
                                     {64, "288GB"}};

constexpr Format kFormatKX220{
    {"RAID   RAID", "Group  Level  Row  Port  Width  Depth"},
    "   LU   Capacity  Status    Staging  C-CTL  D-CTL  RG RAID    Capacity",
    "Location    Vendor ID   Product ID    Product Revision  Drive Capacity   Status",
    kLevels,
    kLuStatuses,
    kCapacitiesKX220};

constexpr Format kFormatKX330{
    {"RAID   RAID   Start Location       Number of HDU    Number of       Remains",
     "Group  Level  [Unit No.  HDU No.]  in parity group  parity group"},
    kFormatKX220.luColumns,
    kFormatKX220.driveColumns,
    kLevels,
    kLuStatuses,
    kCapacitiesKX330};

constexpr Format kFormatKX440{
    {"RAID   RAID   Start Location       Number of HDU    Number of           Remains",
     "Group  Level  [Unit No.  HDU No.]  in parity group  parity group        [block]"},
    "   LU   Capacity  Status                 Staging  C-CTL  D-CTL  RG RAID    Capacity",
    "Location     Vendor ID   Product ID    Product Revision  Drive Capacity   Status",
    kLevelsKX440,
    kLuStatusesKX440,
    kCapacitiesKX440};

}  // namespace

const Format& formatOf(Model model) {
  return model == kKX440 ? kFormatKX440 : model == kKX330 ? kFormatKX330 : kFormatKX220;
}

Extent extentOf(const Unit& unit, const UnitInformation& information) {
  if (unit.getKXType() == kKX440) {
    return {.groups = std::clamp(information.l_info.rg_count, 0, QELM_MAX_RAID_GROUPS),
            .lus = std::clamp(information.l_info.lu_count, 0, QELM_MAX_LUS),
            .rows = std::clamp(information.p_info.hdd_unit_count, 0, kKX440Rows),
            .ports = std::clamp(information.p_info.hdd_hdu_count, 0, kKX440Ports),
            .drivesPerRow = kKX440Ports,
            .recordsPerRow = kKX440Ports};
  }
  const auto cabinet = [&](int groups, int rows, int ports) {
    return Extent{groups, unit.getMaxLU(), rows, ports, ports, 10};
  };
  if (unit.getKXType() != kKX330) return cabinet(6, 6, 6);
  return unit.getDeviceType() == kKX330SmallCabinet ? cabinet(6, 1, 12) : cabinet(20, 10, 10);
}

std::string afterLine(int firstUndefined) {
  return formatText("After %d, not define.", firstUndefined);
}

}  // namespace qelm::raid_lu
