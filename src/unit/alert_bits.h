// From the warning flags of page 0x39 to the interface's alert word.
#pragma once

#include <qelm/condition.h>

#include "pages/status/warnings.h"

namespace qelm {

inline int alertBits(const ModeParam39& page) {
  const struct {
    KXAlertBit bit;
    int flag;
  } rows[] = {
      {QELM_ALERT_REMOTE_PATH, page.getZelkSrc()},
      {QELM_ALERT_ENCLOSURE, page.getEnclosure()},
      {QELM_ALERT_LOOP, page.getLoop()},
      {QELM_ALERT_CONTROLLER, page.getCTL()},
      {QELM_ALERT_WARNING1, page.getWarning1()},
      {QELM_ALERT_WARNING2, page.getWarning2()},
      {QELM_ALERT_CACHE, page.getCache()},
      {QELM_ALERT_FAN, page.getFan()},
      {QELM_ALERT_BACKUP_BATTERY, page.getBK()},
      {QELM_ALERT_AC, page.getAC()},
      {QELM_ALERT_POWER_SUPPLY, page.getPS()},
      {QELM_ALERT_BATTERY, page.getBattery()},
      {QELM_ALERT_UPS, page.getUPS()},
      {QELM_ALERT_DRIVE, page.getKXType() == kKX110 ? page.getDrive() : page.getDrive220()},
      {QELM_ALERT_SPARE_DRIVE, page.getSpareDrive()},
  };
  int bits = 0;
  for (const auto& [bit, flag] : rows) {
    if (flag) bits |= bit;
  }
  return bits;
}

}  // namespace qelm
