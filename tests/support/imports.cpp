#include "support/imports.h"

#include <qelm/host_access_files.h>
#include <qelm/reports.h>
#include <qelm/system_parameters.h>

#include "support/room.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

std::function<KXResult()> sampleOf(std::string text) {
  return [text = std::move(text)] {
    putFile(kImportFile, text);
    return KXResult{0};
  };
}

Import raidLu(const sim::Profile& profile) {
  return {
      "RAID groups and logical units", profile, [] { return KX_RaidLuExport(kUnit, kImportFile); },
      [] {
        return KX_RaidLuImport(kUnit, kImportFile, Room{QELM_MAX_RAID_GROUPS}, Room{QELM_MAX_LUS});
      }};
}

Import systemParameters(const sim::Profile& profile, int language) {
  return {"system parameters", profile,
          [=] { return KX_SystemParamExport(kUnit, kImportFile, QELM_WIZARD_RUNNING, language); },
          [=] { return KX_SystemParamImport(kUnit, kImportFile, language); }};
}

Import targetIds(const sim::Profile& profile, const std::string& modeAndData) {
  return {"target IDs", profile,
          sampleOf("Information file for Target ID configuration\n" + modeAndData), [=] {
            const KXResult offline = KX_WZTargetIdImport(
                kUnit, kImportFile, profile.revision.c_str(), profile.deviceType, Room{}, Room{});
            return offline | KX_TargetIdImport(kUnit, kImportFile, Room{}, Room{});
          }};
}

Import permissions(const sim::Profile& profile, size_t maxHosts) {
  return {"host permissions", profile,
          sampleOf("[CTL0 PORTA Host Permission]\n"
                   "20000000C9000001 10000000C9000001 0000EF LUN=0-3,5 ; a comment\n"
                   "20000000C9000002 10000000C9000002\n"
                   "[CTL0 PORTB Host Permission]\n"),
          [=] {
            return KX_FibreInfoPermissionImport(kUnit, kImportFile, 0, 0, Room{}, Room{maxHosts});
          }};
}

Import configuration(const sim::Profile& profile) {
  return {"host configuration", profile, [] { return KX_ConfigExport(kUnit, kImportFile); },
          [] { return KX_ConfigImport(kUnit, kImportFile); }};
}

}  // namespace

std::vector<Import> reportImports() {
  std::vector<Import> imports;
  // The newest microcode of each kind, whose lists have every line.
  for (const char* revision : {"040B/A", "045B/A", "050F/A", "355F/A", "0653/C"}) {
    const sim::Profile profile{.revision = revision};
    imports.push_back(raidLu(profile));
    imports.push_back(systemParameters(profile, QELM_LIST_ENGLISH));
    if (profile.fibre()) imports.push_back(systemParameters(profile, QELM_LIST_JAPANESE));
  }
  return imports;
}

std::vector<Import> hostImports() {
  const std::string columns = "Data\nPort Target ID H-LUN LUN\n";
  return {targetIds(kKX220Scsi, "S-TID,M-LUN : YES\n" + columns + "0A 3\n1B 4\n"),
          targetIds(kKX330Scsi, "M-TID,S-LUN : YES\n" + columns + "0A 3 5\n1B 4 6\n"),
          targetIds(kKX330With128Lus, "M-TID,M-LUN : YES\n" + columns + "0A -- 0 5\n1B -- 1 127\n"),
          permissions(kKX220Fibre, 32),
          permissions(kKX330With128Lus, QELM_FIBRE_HOSTS),
          configuration({.revision = "0653/C", .dual = false, .deviceType = 2}),
          configuration(kKX440Fibre)};
}

}  // namespace qelm::test
