#include "convert/wizard/wizard_param.h"

#include "convert/host_access/target_id.h"
#include "convert/wizard/controller_settings.h"
#include "convert/wizard/dual_config.h"
#include "convert/wizard/system_settings.h"
#include "pages/settings/options.h"
#include "unit/unit.h"

namespace qelm {
namespace {

using namespace wizard;

struct WizardPageIds {
  PageId system;
  std::array<PageId, kControllers> controllers;
  std::array<PageId, kControllers> controllersEx;
};

constexpr WizardPageIds kFirstSet{kWizardSystemPage,
                                  {kWizardController0Page, kWizardController1Page},
                                  {kWizardController0PageEx, kWizardController1PageEx}};
constexpr WizardPageIds kSecondSet{kSecondSystemPage,
                                   {kSecondController0Page, kSecondController1Page},
                                   {kSecondController0PageEx, kSecondController1PageEx}};

class Composite final : public WizardParamConverter {
 public:
  Composite(WizardParam& record, WizardMode mode) : record_(record), mode_(mode) {}

  std::vector<PageId> getPages() const override {
    const bool second = mode_ == WizardMode::SecondRead;
    const WizardPageIds& set = second ? kSecondSet : kFirstSet;
    const auto& [ctl0, ctl1] = is128LUMode() ? set.controllersEx : set.controllers;

    std::vector<PageId> pages;
    if (second || mode_ == WizardMode::Read) pages.push_back(kOptionPage);
    pages.push_back(set.system);
    if (getUnit().isDual()) {
      for (const PageId page : {ctl0, ctl1}) pages.push_back(second ? page.optional() : page);
    } else {
      pages.push_back(ctl0);
    }
    return pages;
  }

  bool isSyncCache() const override { return mode_ == WizardMode::Write; }

  Result paramToStruct(Pages pages) override {
    if (getControllerError(0) && getControllerError(1)) return getControllerError(1);
    return visitPages(pages.subspan(1), [&](const auto& wizard) {
      read(wizard);
      const ModeParam3E01 options{*pages[0]};
      record_.dual_conf.id_taking_over = options.getOptionAvailable(kIdTakeOverOption);
      return kSuccess;
    });
  }

  Result structToParam(Pages pages) override {
    return visitPages(pages, [&](const auto& wizard) { return write(wizard); });
  }

 private:
  bool is128LUMode() const { return getKXType() == kKX330 && getMicro().is128LUMode(); }

  // Calls `visit` with the model's layouts over the system's page and the controllers' behind it.
  Result visitPages(Pages pages, auto visit) const {
    switch (getKXType()) {
      case kKX440: return visit(layOut<kKX440>(pages));
      case kKX330: return visit(layOut<kKX330>(pages));
      default: return visit(layOut<kKX220>(pages));
    }
  }

  template <Model M>
  WizardPages<M> layOut(Pages pages) const {
    WizardPages<M> wizard{.system = {*pages[0]}, .controllers = {}, .ports = getPorts()};
    const Pages controllers = pages.subspan(1);
    const ModeParam* survivor = controllers.front() ? controllers.front() : controllers.back();
    for (const ModeParam* page : controllers) {
      wizard.controllers.push_back({page ? *page : *survivor});
    }
    return wizard;
  }

  // A KX220 has the settings of all its cabinet's ports converted, also in fibre mode.
  std::vector<WizardPort> getPorts() const {
    const bool kx220 = getKXType() == kKX220;
    std::vector<WizardPort> ports;
    for (int i = 0; i < (kx220 ? QELM_WZ_PORTS : getMaxPort()); ++i) {
      const int port = kx220 ? wz_port_convert(i, getDeviceType()) : i;
      if (port >= 0) ports.push_back({i, port});
    }
    return ports;
  }

  // Calls `visit` with the converter of the target IDs on a controller's page.
  auto visitTargets(const auto& page, auto visit) const {
    const auto over = [&](auto layout, int lus) {
      const TargetIdParserWizard parser{layout, getDeviceType()};
      return visit(TargetIdConverter{parser, {getMaxPort(), lus, isFibreMode()}});
    };
    if (!is128LUMode()) return over(page, ModeParam3E29::kLunsPerArea);
    return over(ModeParam3E29{PageView{page}}, QELM_TARGET_LUNS);
  }

  template <Model M>
  void read(const WizardPages<M>& pages) const {
    readDualConfig(pages, record_.dual_conf);
    // Kept for compatibility: a KX330 has the words at these offsets read as drive capacities too.
    if (M != kKX440) readDriveCapacity({PageView{pages.system}}, record_.drive_capacity);
    readOptions(pages, record_);
    readModeParam(pages, record_.mode_param);
    readInquiry(pages, record_.inquiry);
    for (int ctl = 0; ctl < pages.getControllerCount(); ++ctl) readController(pages, ctl);
  }

  template <Model M>
  void readController(const WizardPages<M>& pages, int ctl) const {
    readControllerOption(pages, ctl, record_.ctl_opt[ctl]);
    readLanConfig(pages, ctl, record_.lan_conf[ctl]);
    if constexpr (M != kKX440) {
      visitTargets(pages.controller(ctl), [&](const TargetIdConverter& targets) {
        targets.paramToStruct(record_.target_id[ctl]);
      });
      readPortType(pages, ctl, record_.port_type[ctl]);
      readRomResponse(pages, ctl, record_.rom_response[ctl]);
      readSyncControl(pages, ctl, record_.sync_control[ctl]);
    }
  }

  template <Model M>
  Result write(const WizardPages<M>& pages) const {
    if (Result rc = writeDualConfig(pages, record_.dual_conf)) return rc;
    if constexpr (M == kKX220) writeDriveCapacity(pages.system, record_.drive_capacity);
    writeOptions(pages, record_);
    writeModeParam(pages, record_.mode_param);
    writeInquiry(pages, record_.inquiry);
    writeRequest<M>(pages.system);
    for (int ctl = 0; ctl < pages.getControllerCount(); ++ctl) {
      if (Result rc = writeController(pages, ctl)) return rc;
      writeRequest<M>(pages.controller(ctl));
    }
    return kSuccess;
  }

  template <Model M>
  Result writeController(const WizardPages<M>& pages, int ctl) const {
    writeControllerOption(pages, ctl, record_.ctl_opt[ctl]);
    if constexpr (M == kKX440) {
      return writeLanConfig(pages, ctl, record_.lan_conf[ctl]);
    } else {
      if (Result rc = writeTargets(pages.controller(ctl), record_.target_id[ctl])) return rc;
      if (Result rc = writeLanConfig(pages, ctl, record_.lan_conf[ctl])) return rc;
      writePortType(pages, ctl, record_.port_type[ctl]);
      writeRomResponse(pages, ctl, record_.rom_response[ctl]);
      return writeSyncControl(pages, ctl, record_.sync_control[ctl]);
    }
  }

  // A target-ID file that names no mode arrives here with an unknown one.
  Result writeTargets(const auto& page, TargetId& settings) const {
    if (!isTargetIdMode(settings.target_id_mode)) settings.target_id_mode = QELM_TARGET_SINGLE;
    return visitTargets(
        page, [&](const TargetIdConverter& targets) { return targets.structToParam(settings); });
  }

  // Tells the array what to do with a page. A KX440 takes no FD-backup flag, and its check-only
  // flag is only ever raised.
  template <Model M>
  void writeRequest(const auto& page) const {
    const bool test = mode_ == WizardMode::Test;
    if (test || M != kKX440) page.setCheckOnly(test);
    if constexpr (M != kKX440) page.setFDBackup(record_.fd_backup);
  }

  WizardParam& record_;
  WizardMode mode_;
};

}  // namespace

std::unique_ptr<WizardParamConverter> WizardParamConverter::create(WizardParam& record,
                                                                   WizardMode mode) {
  return std::make_unique<Composite>(record, mode);
}

}  // namespace qelm
