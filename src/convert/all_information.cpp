#include "convert/all_information.h"

#include <algorithm>

#include "convert/drives/drive_information.h"
#include "convert/drives/drive_status.h"
#include "convert/drives/reconstruction.h"
#include "convert/host_access/fibre.h"
#include "convert/host_access/host_groups.h"
#include "convert/host_access/host_options.h"
#include "convert/host_access/lu_mapping.h"
#include "convert/host_access/target_id_system.h"
#include "convert/host_access/wwn_security.h"
#include "convert/logins/password.h"
#include "convert/one_way.h"
#include "convert/settings/array_settings.h"
#include "convert/settings/command_device.h"
#include "convert/settings/lan.h"
#include "convert/settings/options.h"
#include "convert/settings/remote_path.h"
#include "convert/settings/running_options.h"
#include "convert/settings/sync_control.h"
#include "convert/settings/tuning.h"
#include "convert/settings/unit_identifier.h"
#include "convert/status/unit_condition.h"
#include "convert/status/unit_information.h"
#include "convert/storage/integrated_lus.h"
#include "convert/storage/lu_page_choice.h"
#include "convert/storage/lu_table.h"
#include "convert/storage/pairs.h"
#include "convert/storage/raid_groups.h"
#include "convert/storage/turbo_lu.h"
#include "pages/catalogue.h"
#include "unit/alert_bits.h"
#include "unit/unit.h"

namespace qelm {
namespace {

// The pages of a run, in the order in which they are read.
struct PageList {
  std::vector<PageId> always;
  std::vector<PageId> whenWanted;  // by one of the run's sub-converters
};

PageList pagesBeforeKX440(const Revision& micro, bool wholeArray) {
  const PageId mapping = micro.is128LUMode() ? kTargetMappingPageEx : kHostPortPage;
  if (!wholeArray) return {{mapping, kWarningPage, kSystemPage}, {kPortOptionPage}};
  return {{kDriveConfigurationPage, kOnlineVerifyPage, kRestorationPage, mapping, kWarningPage,
           kRaidGroupPage, kSystemPage, kTurboLuPage, kDriveInquiryPage, kSpareDrivePage,
           kLuTablePages.of(micro)},
          {kFibrePortPage, kFibrePortPageEx, kLoginPage, kPairTablePage, kPairTablePageEx,
           kCommandDevicePage, kPortOptionPage, kIntegratedLuPages.of(micro), kRemotePathPage}};
}

PageList pagesOfKX440(bool wholeArray) {
  if (!wholeArray) return {{kWarningPage, kSystemPage}, {}};
  return {
      {kOnlineVerifyPage, kRestorationPage, kWarningPage, kRaidGroupPage, kSystemPage, kTurboLuPage,
       kDriveInquiryPage, kSpareDrivePage, kFibrePortPageKX440, kLuTablePage, kPortOptionPage,
       kUnitIdentifierPage, kLuMappingPage},
      {kLoginPage, kCommandDevicePage, kPairTablePage, kRemotePathPage, kWwnSecurityPage,
       kIntegratedLuPageKX440, kHostGroupPage, kOnlineSystemPage, kOnlineTuningPage, kTuningPage}};
}

ModePage copyOf(const ModeParam& page) {
  const auto make = page.getGroup() == 1 ? getModeParam : getModeParam2;
  return make(page.getBytes().clone(), page.getMicro());
}

}  // namespace

ArrayAllInformationConverter::ArrayAllInformationConverter(ArrayAllInformation& record)
    : record_(record) {
  record_.last_lu = -1;
}

void ArrayAllInformationConverter::setUnit(Unit& unit) {
  StructConverter::setUnit(unit);
  steps_.clear();
  switch (sequence_) {
    case Sequence::FirstCondition:
    case Sequence::SecondCondition: addCondition(); break;
    // A failing step ends the run, and leaves the members of the steps before it filled.
    case Sequence::FirstSettings:
      addStorage();
      addControllerSettings();
      addArraySettings();
      if (getKXType() < kKX440) addAlert();
      addRemotePath();
      if (getKXType() == kKX440) {
        addSettingsKX440();
        addAlert();
      }
      break;
    case Sequence::SecondSettings:
      addControllerSettings();
      addRunningOptions();
      addAlert();
      break;
  }
}

void ArrayAllInformationConverter::add(ConverterPtr converter, Result tolerated) {
  converter->setUnit(getUnit());
  steps_.push_back({std::move(converter), tolerated});
}

void ArrayAllInformationConverter::addCondition() {
  const bool first = sequence_ == Sequence::FirstCondition;
  const int ctl = getUnit().getCurrentController();
  add(UnitConditionConverter::create(record_.unit_conditions[ctl], getKXType()));
  if (first) add(OptionConverter::create(record_.option));
  // Kept for compatibility: before the KX440, the second controller has the last word.
  if (first || getKXType() < kKX440) {
    add(UnitInformationConverter::create(getUnit(), record_.unit_info));
  }
}

void ArrayAllInformationConverter::addStorage() {
  add(DiskDriveConverter::create(record_.drive_status));
  add(DiskDriveAllInfoConverter::create(record_.drive_info));
  add(RaidGroupConverter::create(record_.raid));
  add(LuTableConverter::create(record_.lu));
  if (isFibreMode()) {
    // The page of an early KX220 has no fibre areas.
    add(FibreInformationConverter::create(getUnit(), record_.fibre_info[0], record_.fibre_info[1]),
        kNotSupported);
  }
  add(TurboLuConverter::create(record_.turbo_lu));
}

void ArrayAllInformationConverter::addControllerSettings() {
  const int ctl = getUnit().getCurrentController();
  const bool older = getKXType() < kKX440;
  if (older) {
    auto& [current, reserved] = record_.target_id[ctl];
    add(TargetIdSystemConverter::create(current, reserved));
  }
  add(LANInformationConverter::create(record_.lan_info[ctl]));
  if (older && !isFibreMode()) add(SyncControlConverter::create(record_.sync_ctrl[ctl]));
}

void ArrayAllInformationConverter::addRunningOptions() {
  if (getKXType() < kKX440 && getMicro().isAtLeast("0508")) {
    add(NowWZParamConverter::create(getUnit(), record_.on_opt[getUnit().getCurrentController()]));
  }
}

bool ArrayAllInformationConverter::hasRemotePath() const {
  return hasOption(kRemoteVerifyOption) ||
         (getKXType() < kKX440 && hasOption(kRemoteVerifyOptionKX330));
}

void ArrayAllInformationConverter::addArraySettings() {
  const bool older = getKXType() < kKX440;
  const bool commandDevice =
      older ? hasOption(kPairOption) || getMicro().isAtLeast("055D") : getMicro().isAtLeast("0601");

  add(DiskDriveRestorationConverter::create(record_.rest_info));
  add(PrefetchInformationConverter::create(record_.prefetch_info));
  add(OnlineVerifyConverter::create(record_.verify));
  if (hasOption(kPasswordOption)) {
    add(PasswordConverter::createPasswordConverter(record_.user_reg_info));
    add(makeReader({}, [this](Pages) {
      record_.user_reg_info.option = 1;
      return kSuccess;
    }));
  }
  if (hasRemotePath() || hasOption(kPairOption)) {
    add(CouplingInformationConverter::create(record_.lu_coup));
  }
  if (commandDevice) add(CommandDeviceConverter::create(getUnit(), record_.comdev));
  addRunningOptions();
  if (hasOption(kUnificationOption)) {
    add(IntegrationLuInfoConverter::create(record_.integration_lu));
  }
  add(LastLunInfoConverter::create(record_.last_lu));
}

void ArrayAllInformationConverter::addRemotePath() {
  if (hasRemotePath()) add(ReferZelkConverter::create(record_.zelksrc));
}

void ArrayAllInformationConverter::addSettingsKX440() {
  add(HostGroupOptionConverter::create(record_.hgopt));
  add(PortOptionConverter::create(record_.portopt));
  add(LuMappingListConverter::create(record_.lumap));
  if (hasOption(kLunSecurityOption)) add(WWNInformationConverter::create(record_.wwn));
  add(UnitIdentifierConverter::create(record_.unit_identifier));
  if (hasOption(kLunManagementOption)) {
    add(HostGroupConverter::createHGList(record_.hg));
    add(WWNHGInformationConverter::create(record_.wwnhg));
  }
  if (getMicro().isAtLeast("0602")) {
    add(OnlineSystemParamConverter::create(record_.on_sysparam));
    add(OnlineTuningParamConverter::create(record_.on_tuning));
    add(TuningParamConverter::create(record_.tuning));
  }
}

// Unlike the word of an alert check, this one leaves out the first warning flag, and takes either
// drive flag.
void ArrayAllInformationConverter::addAlert() {
  int& alert = record_.alert[getUnit().getCurrentController()];
  add(makePageReader<ModeParam39>(kWarningPage, [&alert](const ModeParam39& page) {
    alert = (alertBits(page) & ~QELM_ALERT_WARNING1) | (page.getDrive() ? QELM_ALERT_DRIVE : 0);
  }));
}

std::vector<PageId> ArrayAllInformationConverter::getPages() const {
  switch (sequence_) {
    case Sequence::FirstCondition:
      if (getKXType() == kKX440) return {kStatusPage, kDriveConfigurationPage, kOptionPage};
      return {kStatusPage, kOptionPage};
    case Sequence::SecondCondition: return {kStatusPage};
    default: return getSettingsPages();
  }
}

std::vector<PageId> ArrayAllInformationConverter::getSettingsPages() const {
  const bool wholeArray = sequence_ == Sequence::FirstSettings;
  auto [pages, whenWanted] =
      getKXType() == kKX440 ? pagesOfKX440(wholeArray) : pagesBeforeKX440(getMicro(), wholeArray);
  for (const PageId& id : whenWanted) {
    if (isWanted(id)) pages.push_back(id);
  }
  return pages;
}

bool ArrayAllInformationConverter::isWanted(PageId id) const {
  return std::ranges::any_of(steps_, [&](const Step& step) {
    return std::ranges::count(step.converter->getPages(), id) != 0;
  });
}

Result ArrayAllInformationConverter::paramToStruct(Pages pages) {
  const std::vector<PageId> ids = getPages();
  for (const auto& [converter, tolerated] : steps_) {
    std::vector<ModeParam*> share;
    for (const PageId& id : converter->getPages()) {
      const auto read = std::ranges::find(ids, id);
      share.push_back(read != ids.end() ? pages[read - ids.begin()] : findKept(id));
      if (!share.back()) return kNoData;
    }
    const Result rc = converter->paramToStruct(share);
    if (rc != kSuccess && rc != tolerated) return rc;
  }
  if (sequence_ == Sequence::FirstCondition) {
    for (size_t i = 0; i < ids.size(); ++i) kept_.push_back({ids[i], copyOf(*pages[i])});
  }
  return kSuccess;
}

ModeParam* ArrayAllInformationConverter::findKept(PageId id) const {
  const auto kept = std::ranges::find(kept_, id, &KeptPage::id);
  return kept == kept_.end() ? nullptr : kept->page.get();
}

}  // namespace qelm
