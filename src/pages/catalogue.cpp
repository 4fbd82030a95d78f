#include "pages/catalogue.h"

#include <algorithm>
#include <functional>

#include "pages/drives/drive_configuration.h"
#include "pages/drives/drive_inquiry.h"
#include "pages/drives/drive_requests.h"
#include "pages/drives/reconstruction.h"
#include "pages/drives/spare_drives.h"
#include "pages/host_access/command_devices.h"
#include "pages/host_access/fibre_ports.h"
#include "pages/host_access/host_groups.h"
#include "pages/host_access/host_ports.h"
#include "pages/host_access/lu_mapping.h"
#include "pages/host_access/target_mapping.h"
#include "pages/host_access/wwn_security.h"
#include "pages/monitoring/snmp.h"
#include "pages/settings/clock.h"
#include "pages/settings/online_system.h"
#include "pages/settings/online_verify.h"
#include "pages/settings/options.h"
#include "pages/settings/port_options.h"
#include "pages/settings/remote_paths.h"
#include "pages/settings/system.h"
#include "pages/settings/tuning.h"
#include "pages/settings/unit_identifier.h"
#include "pages/status/status.h"
#include "pages/status/warnings.h"
#include "pages/storage/formatting.h"
#include "pages/storage/integrated_lus.h"
#include "pages/storage/lu_definition.h"
#include "pages/storage/lu_table.h"
#include "pages/storage/pairs.h"
#include "pages/storage/pinned_data.h"
#include "pages/storage/raid_groups.h"
#include "pages/storage/reallocation.h"
#include "pages/storage/turbo_lu.h"
#include "pages/wizard/controller_parameters.h"
#include "pages/wizard/system_parameters.h"

namespace qelm {
namespace {

// A sub-page whose length only its users can judge.
struct ModeParam2Base : PageView {
  static constexpr int size = 1;
};

struct Entry {
  PageId page;
  ModePageFactory create;
};

// clang-format off
constexpr Entry kCatalogue[] = {
    {kDriveConfigurationPage,    createModeParam30},
    {kLuDefinitionPage,          createModeParam31},
    {kDriveModePage,             createModeParam32},
    {kStatusPage,                createModeParam33},
    {kReconstructionPage,        createModeParam34},
    {kOnlineVerifyPage,          createModeParam35},
    {kRestorationPage,           createModeParam36},
    {kLuConditionPage,           createModeParam37},
    {kHostPortPage,              createModeParam38},
    {kWarningPage,               createModeParam39},
    {kRaidGroupPage,             createModeParam3A},
    {kSystemPage,                createModeParam3B},
    {kTurboLuPage,               createModeParam3C},
    {kSnmpPageKX110,             createModeParam3D},

    {kOptionPage,                createModeParam3E01},
    {kWizardSystemPage,          createModeParam3E03},
    {kWizardController0Page,     createModeParam3E04},
    {kWizardController1Page,     createModeParam3E04},
    {kSnmpAndCouplingPage,       createModeParam3E06},
    {kFormatProgressPage,        createModeParam3E07},
    {kDriveInquiryPage,          createModeParam3E08},
    {kSecondSystemPage,          createModeParam3E03},
    {kSecondController0Page,     createModeParam3E04},
    {kSecondController1Page,     createModeParam3E04},
    {kSpareRequestPage,          createModeParam3E11},
    {kSpareDrivePage,            createModeParam3E12},
    {kClockPage,                 createModeParam3E13},
    {kFibrePortPage,             createModeParam3E14},
    {kLuTablePage,               createModeParam3E16},
    {kPinnedDataPage,            createModeParam3E17},
    {kPortOptionPage,            createModeParam3E18},
    {kCommandDevicePage,         createModeParam3E20},
    {kPairTablePage,             createModeParam3E21},
    {kIntegrationRequestPage,    createModeParam3E22},
    {kRemotePathRequestPage,     createModeParam3E24},
    {kRemotePathPage,            createModeParam3E25},
    {kTargetMappingPageEx,       createModeParam3E28},
    {kWizardController0PageEx,   createModeParam3E29},
    {kWizardController1PageEx,   createModeParam3E29},
    {kFormatProgressPageEx,      createModeParam3E2B},
    {kSecondController0PageEx,   createModeParam3E29},
    {kSecondController1PageEx,   createModeParam3E29},
    {kFibrePortPageEx,           createModeParam3E2E},
    {kLuTablePageEx,             createModeParam3E2F},
    {kPinnedDataPageEx,          createModeParam3E30},
    {kPairTablePageEx,           createModeParam3E31},
    {kIntegratedLuPageEx,        createModeParam3E32},
    {kUnitIdentifierPage,        createModeParam3E34},
    {kHostGroupPage,             createModeParam3E35},
    {kReallocationRequestPage,   createModeParam3E36},
    {kFormatRequestPage,         createModeParam3E37},
    {kFormatStatusListPage,      createModeParam3E38},
    {kOnlineSystemPage,          createModeParam3E39},
    {kOnlineTuningPage,          createModeParam3E3A},
    {kTuningPage,                createModeParam3E3B},
    {kMirrorPairPage,            createModeParam3E3C},
    {kLuMappingPage,             createModeParam3E80},
    {kWwnSecurityPage,           createModeParam3E81},
    {kIntegratedLuPageKX440,     createModeParam3E82},
    {kFibrePortPageKX440,        createModeParam3E83},
};
// clang-format on

constexpr int rankOf(const Entry& entry) { return entry.page.code << 8 | entry.page.extCode; }
static_assert(std::ranges::adjacent_find(kCatalogue, std::greater_equal{}, rankOf) ==
                  std::end(kCatalogue),
              "list each page once, in the order of the codes");

ModePageFactory findFactory(PageId page) {
  const Entry* entry = std::ranges::find(kCatalogue, page, &Entry::page);
  return entry == std::end(kCatalogue) ? nullptr : entry->create;
}

}  // namespace

ModePage getModeParam(OwnedBytes data, Revision micro) {
  const PageId page = ModeParam::idOf(data.getRange(ModeParam::kHeaderLength));
  const ModePageFactory create = findFactory(page);
  return create && !isGroup2(page) ? create(std::move(data), micro) : nullptr;
}

ModePage getModeParam2(OwnedBytes data, Revision micro) {
  const PageId page = ModeParam::idOf(data.getRange(ModeParam2::kHeaderLength));
  if (!isGroup2(page)) return nullptr;
  ModePageFactory create = findFactory(page);
  if (!create && page.isExtended()) create = makePage<ModeParam2, ModeParam2Base>;
  return create ? create(std::move(data), micro) : nullptr;
}

bool sharesLayout(PageId a, PageId b) {
  return a == b || (findFactory(a) && findFactory(a) == findFactory(b));
}

}  // namespace qelm
