#include "convert/status/unit_information.h"

#include "convert/one_way.h"
#include "core/memory.h"
#include "pages/drives/drive_configuration.h"
#include "pages/status/status.h"
#include "unit/unit.h"

namespace qelm {
namespace {

constexpr int kRaidLevels = 0x1B;
constexpr int kRaidLevelsKX220 = 0x7B;
constexpr int kHostPermissions = 128;

// What tells the cabinets of a model apart.
struct Cabinet {
  int deviceType, raidGroups, drivesPerRow, spares, ports;
  int rows, supplies, fans, loops;  // a KX440's follow from the rows that it reports
};

// clang-format off
//                                type                 groups  drives  spares  ports  rows  supplies  fans  loops
constexpr Cabinet kKX330Large    {0,                   20,     10,     5,      2,     10,   20,       1,    4};
constexpr Cabinet kKX330Small    {kKX330SmallCabinet,  6,      12,     5,      1,     1,    2,        2,    2};
constexpr Cabinet kKX440Large    {0,                   45,     15,     15,     2};
constexpr Cabinet kKX440Small    {kKX440SmallCabinet,  7,      14,     9,      1};
constexpr Cabinet kKX440Unknown  {-1};
// clang-format on

// The members of `p_info` that both models fill.
PhysicalInformation partsOf(const Cabinet& cabinet) {
  return {.ps_count = cabinet.supplies,
          .fan_count = cabinet.fans,
          .batt_count = 1,
          .battbk_count = 2,
          .hdd_hdu_count = cabinet.drivesPerRow,
          .hdd_unit_count = cabinet.rows,
          .sp_count = cabinet.spares,
          .enc_count = cabinet.supplies,
          .loop_count = cabinet.loops,
          .port_count = cabinet.ports};
}

// Clears the record, and notes the revision that the page itself names.
Revision readRevision(const auto& page, UnitInformation& record) {
  fillRecord(record);
  page.getCurrentSystemVersion(record.b_info.micro);
  const Revision micro{textOf(record.b_info.micro)};
  record.b_info.kx_type = microToKXType(micro);
  return micro;
}

void describeKX330(int deviceType, const Revision& micro, UnitInformation& record) {
  const Cabinet& cabinet = deviceType == kKX330SmallCabinet ? kKX330Small : kKX330Large;
  record.b_info.device_type = cabinet.deviceType;
  record.l_info = {.index = 0x07,
                   .rg_count = cabinet.raidGroups,
                   .lu_count = micro.is128LUMode() ? 128 : 64,
                   .perm_count = kHostPermissions};
  record.p_info = partsOf(cabinet);
  record.p_info.index = 0x0FF7;
  record.p_info.cache_count = 4;
  if (!micro.isFibreMode()) record.p_info.port_count = 1;
}

Result describe(const auto& page, UnitInformation& record) {
  const Revision micro = readRevision(page, record);
  const Model model = microToKXType(micro);
  if (!inRange(model, kKX110, kKX330)) return kNotSupported;

  const int deviceType = page.getDeviceType();
  record.b_info.port_type = micro.isFibreMode();
  record.b_info.unit_conf = page.getArrayActionMode() & 1;
  record.b_info.sup_rglevel = model == kKX220 ? kRaidLevelsKX220 : kRaidLevels;
  if (model == kKX220 && (deviceType == 1 || deviceType == kKX220TwoPortCabinet)) {
    record.b_info.device_type = deviceType;
  }
  if (model == kKX330) describeKX330(deviceType, micro, record);
  return kSuccess;
}

PhysicalInformation partsOfKX440(Cabinet cabinet, int rows) {
  constexpr int kPartsPerRow = 2;
  cabinet.rows = rows;
  cabinet.supplies = cabinet.fans = kPartsPerRow * rows;
  cabinet.loops = 4;
  PhysicalInformation parts = partsOf(cabinet);
  parts.index = 0xFFF7;
  parts.cache_count = 2;
  parts.unit_count = rows;
  parts.ps_unit_count = parts.fan_unit_count = parts.enc_unit_count = kPartsPerRow;
  return parts;
}

const Cabinet& cabinetOfKX440(int deviceType) {
  if (deviceType == kKX440Large.deviceType) return kKX440Large;
  return deviceType == kKX440Small.deviceType ? kKX440Small : kKX440Unknown;
}

Result describeKX440(const ModeParam30KX440& drives, const ModeParam33KX440& page,
                     UnitInformation& record) {
  if (microToKXType(readRevision(page, record)) != kKX440) return kNotSupported;

  const Cabinet& cabinet = cabinetOfKX440(page.getDeviceType());
  record.b_info.device_type = cabinet.deviceType;
  record.b_info.port_type = 1;
  record.b_info.unit_conf = page.getArrayActionMode() & 1;
  record.b_info.sup_rglevel = kRaidLevels;
  record.l_info = {.index = 0x77,
                   .rg_count = cabinet.raidGroups,
                   .lu_count = 512,
                   .perm_count = kHostPermissions,
                   .hg_count = 128,
                   .reboot_time = page.getKXRebootTime(),
                   .replace_time = page.getKXReplaceTime()};
  record.p_info = partsOfKX440(cabinet, drives.getNumberOfRows());
  return kSuccess;
}

}  // namespace

ConverterPtr UnitInformationConverter::create(const Unit& unit, UnitInformation& record) {
  if (unit.getKXType() == kKX440) {
    return makeReader({kDriveConfigurationPage, kStatusPage},
                      [&](Pages pages) { return describeKX440({*pages[0]}, {*pages[1]}, record); });
  }
  return makePageReader<ModeParam33, ModeParam33KX330, ModeParam33KX440>(
      kStatusPage, [&](const auto& page) { return describe(page, record); });
}

}  // namespace qelm
