// WZDualConfig: how the array starts, and how its controllers share the work.
#pragma once

#include "convert/settings/connection_mode.h"
#include "convert/wizard/wizard_pages.h"

namespace qelm::wizard {

template <Model M>
int readStartupAttribute(const WizardPages<M>& pages) {
  const auto& page = pages.system;
  if constexpr (M == kKX220) {
    if (!page.getDualMode()) return QELM_STARTUP_SINGLE;
  } else {
    if (page.getSingleMode()) return QELM_STARTUP_SINGLE;
  }
  if (page.getPairing() == page.kDualActive) {
    return page.getActiveTakeOver() ? QELM_STARTUP_DUAL_ACTIVE_TAKE_OVER : QELM_STARTUP_DUAL_ACTIVE;
  }
  if (page.getPairing() == page.kHotStandby) {
    return page.getStandbyTakeOver() ? QELM_STARTUP_HOT_STANDBY_TAKE_OVER
                                     : QELM_STARTUP_HOT_STANDBY;
  }
  return QELM_STARTUP_SINGLE;
}

// An unknown attribute clears all the bits, which means single on a KX220 and dual active later.
template <Model M>
void writeStartupAttribute(const WizardPages<M>& pages, int attribute) {
  const auto& page = pages.system;
  const bool activeTakeOver = attribute == QELM_STARTUP_DUAL_ACTIVE_TAKE_OVER;
  const bool standbyTakeOver = attribute == QELM_STARTUP_HOT_STANDBY_TAKE_OVER;
  const bool active = activeTakeOver || attribute == QELM_STARTUP_DUAL_ACTIVE;
  const bool standby = standbyTakeOver || attribute == QELM_STARTUP_HOT_STANDBY;

  page.setPairing(standby ? page.kHotStandby : page.kDualActive);
  if constexpr (M == kKX220) {
    page.setDualMode(active || standby);
    page.setActiveTakeOver(activeTakeOver);
    page.setStandbyTakeOver(standbyTakeOver);
  } else {
    page.setSingleMode(attribute == QELM_STARTUP_SINGLE);
    page.setActiveTakeOver(activeTakeOver || standbyTakeOver);  // one bit serves both
  }
}

inline int readSpareDisk(const ModeParam3E03& page) {
  if (page.getNoSpare()) return QELM_SPARE_NONE;
  return page.getTwoSpares() ? QELM_SPARE_TWO : QELM_SPARE_ONE;
}

inline void writeSpareDisk(const ModeParam3E03& page, int spares) {
  if (!inRange(spares, QELM_SPARE_ONE, QELM_SPARE_NONE)) return;
  page.setNoSpare(spares == QELM_SPARE_NONE);
  page.setTwoSpares(spares == QELM_SPARE_TWO);
}

// The KX330 has its host connection modes by port, on the controllers' pages.
inline void readConnectionModes(const WizardPages<kKX330>& pages, WZDualConfig& config) {
  for (int ctl = 0; ctl < pages.getControllerCount(); ++ctl) {
    const auto& page = pages.controller(ctl);
    for (const auto [i, port] : pages.ports) {
      config.port_cnnct_mode1[i][ctl] = connectionModeOf(page.getPortOption1(port));
      config.port_cnnct_mode2[i][ctl] = page.getPortOption2(port, 0) & page.kPortOption2Bits;
    }
  }
}

inline void writeConnectionModes(const WizardPages<kKX330>& pages, const WZDualConfig& config) {
  for (int ctl = 0; ctl < pages.getControllerCount(); ++ctl) {
    const auto& page = pages.controller(ctl);
    for (const auto [i, port] : pages.ports) {
      page.setPortOption1(port, connectionModeOption(config.port_cnnct_mode1[i][ctl]).value_or(0));
      page.setPortOption2(port, 0, config.port_cnnct_mode2[i][ctl]);
    }
  }
}

// From the KX330 on, two ports have a default controller, whatever the cabinet.
template <Model M>
std::vector<WizardPort> portsWithDefaultController(const WizardPages<M>& pages) {
  if (M == kKX220) return pages.ports;
  return {{0, 0}, {1, 1}};
}

template <Model M>
Result writeDefaultControllers(const WizardPages<M>& pages, const WZDualConfig& config) {
  if (M == kKX220 && !pages.isAtLeast("0409")) return kSuccess;
  int bits = 0;
  for (const auto [i, port] : portsWithDefaultController(pages)) {
    if (!fitsField(config.port_d_ctl[i], 1)) return kInvalidArgument;
    bits |= config.port_d_ctl[i] << port;
  }
  pages.system.setDefaultControllers(bits);
  return kSuccess;
}

// Leaves `id_taking_over` 0: it comes from the option list.
template <Model M>
void readDualConfig(const WizardPages<M>& pages, WZDualConfig& config) {
  constexpr int kDataShareUsed = 8;
  const auto& page = pages.system;
  fillRecord(config);
  config.startup_attr = readStartupAttribute(pages);
  config.data_share = page.getDataShare() ? kDataShareUsed : 0;
  page.getSerialNo(config.serial);
  for (const auto [i, port] : portsWithDefaultController(pages)) {
    config.port_d_ctl[i] = static_cast<signed char>(page.getDefaultControllers() >> port & 1);
  }

  if constexpr (M == kKX220) {
    config.spare_disk = readSpareDisk(page);
    config.connection_mode = page.getConnectionMode();
  } else {
    config.delay_time = page.getShutdownDelayTime();
  }
  if constexpr (M == kKX330) {
    readConnectionModes(pages, config);
    config.hp2_support = pages.controller(0).getHPSupport();
  }
  if (M == kKX440) config.hp2_support = 1;
}

template <Model M>
Result writeDualConfig(const WizardPages<M>& pages, const WZDualConfig& config) {
  const auto& page = pages.system;
  writeStartupAttribute(pages, config.startup_attr);
  page.setDataShare(config.data_share != 0);

  if constexpr (M == kKX220) {
    writeSpareDisk(page, config.spare_disk);
    const bool known = connectionModeOption(config.connection_mode).has_value();
    page.setConnectionMode(known ? config.connection_mode : 0);
  } else {
    if (!fitsField(config.delay_time, 8)) return kInvalidArgument;
    page.setShutdownDelayTime(config.delay_time);
  }
  if constexpr (M == kKX330) writeConnectionModes(pages, config);
  if constexpr (M != kKX440) page.setSerialNo(config.serial);
  return writeDefaultControllers(pages, config);
}

}  // namespace qelm::wizard
