#include "ops/alerts/snmp_config.h"

#include <algorithm>
#include <filesystem>

#include "core/files.h"
#include "pages/monitoring/snmp.h"

namespace qelm {
namespace {

struct SnmpModel {
  PageId page;
  SnmpAreas areas;
  Revision since;
  bool needsSnmpMode = false;  // the agent is only in microcode of its own
  bool singleScsiOnly = false;
  bool syncCache = false;
};

constexpr SnmpModel kKX110Snmp{.page = kSnmpPageKX110,
                               .areas = ModeParam3D::snmpAreas,
                               .since = "0307/P",
                               .needsSnmpMode = true,
                               .singleScsiOnly = true};
constexpr SnmpModel kKX220Snmp{.page = kSnmpAndCouplingPage,
                               .areas = ModeParam3E06::snmpAreas,
                               .since = "0406",
                               .needsSnmpMode = true,
                               .syncCache = true};
constexpr SnmpModel kLaterSnmp{
    .page = kSnmpAndCouplingPage, .areas = ModeParam3E06::snmpAreas, .since = {}};

const SnmpModel& snmpModelOf(const Unit& unit) {
  switch (unit.getKXType()) {
    case kKX110: return kKX110Snmp;
    case kKX220: return kKX220Snmp;
    default: return kLaterSnmp;
  }
}

Result checkSnmpSupport(const Unit& unit) {
  const SnmpModel& model = snmpModelOf(unit);
  if (model.singleScsiOnly && (unit.isDual() || unit.isFibreMode())) return kWrongMode;
  if (!unit.getMicro().isAtLeast(model.since)) return kNotSupported;
  return model.needsSnmpMode && !unit.isSNMPMode() ? kWrongMode : kSuccess;
}

Result areaToFile(Bytes area, const std::string& path) {
  constexpr uint8_t kEndMarks[] = {0x00, 0x1A};
  return writeFile(path, {area.begin(), std::ranges::find_first_of(area, kEndMarks)});
}

Result fileToArea(Bytes area, const std::string& path) {
  const auto content = readFile(path, static_cast<size_t>(area.getLength()));
  if (!content) return kCannotOpen;
  std::ranges::fill(area, 0);
  area.fillBytes(0, asBytes(*content));
  return kSuccess;
}

class SNMPConfigConverter final : public SingleStructConverter {
 public:
  SNMPConfigConverter(const SnmpModel& model, const SnmpFiles& files)
      : SingleStructConverter(model.page), model_(model), files_(files) {}

  bool isSyncCache() const override { return model_.syncCache; }
  Result paramToStruct(const ModeParam& page) override { return copyEach(page, areaToFile); }
  Result structToParam(ModeParam& page) override { return copyEach(page, fileToArea); }

 private:
  Result copyEach(const ModeParam& page, Result (*copy)(Bytes, const std::string&)) const {
    for (size_t i = 0; i < files_.size(); ++i) {
      if (files_[i].empty()) continue;
      const auto [offset, length] = model_.areas[i];
      if (Result rc = copy(page.getBody().getRange(offset, length), files_[i])) return rc;
    }
    return kSuccess;
  }

  const SnmpModel& model_;
  const SnmpFiles& files_;
};

Result transfer(Unit& unit, const SnmpFiles& files, Mode mode) {
  if (files[0].empty() && files[1].empty()) return kInvalidArgument;
  if (Result rc = unit.initializeController(QELM_ANY_CONTROLLER)) return rc;
  if (Result rc = checkSnmpSupport(unit)) return rc;
  SNMPConfigConverter converter{snmpModelOf(unit), files};
  return mode == Mode::Write ? unit.modeSelect(converter) : unit.modeSense(converter);
}

}  // namespace

Result setSnmpConfig(Unit& unit, const SnmpFiles& files) {
  for (const std::string& path : files) {
    std::error_code missing;
    if (!path.empty() && !std::filesystem::is_regular_file(path, missing)) return kCannotOpen;
  }
  return transfer(unit, files, Mode::Write);
}

Result outputSnmpConfig(Unit& unit, const SnmpFiles& files) {
  return transfer(unit, files, Mode::Read);
}

}  // namespace qelm
