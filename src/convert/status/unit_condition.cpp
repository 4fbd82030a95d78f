#include "convert/status/unit_condition.h"

#include <algorithm>
#include <span>

#include "convert/one_way.h"
#include "core/memory.h"
#include "pages/status/status.h"
#include "unit/unit.h"

namespace qelm {
namespace {

using PartStates = std::span<signed char>;

constexpr int kBatteryAlarms = 0x0F;
constexpr int kFirstBackupAlarmBit = 4;

signed char twoBitState(bool installed, bool alarm) {
  if (alarm) return QELM_PART_ALARM;
  return installed ? QELM_PART_NORMAL : QELM_PART_ABSENT;
}

void fillStates(PartStates states, auto stateOf) {
  for (int n = 0; n < std::ssize(states); ++n) states[n] = stateOf(n);
}

void readBackupBatteries(int batteries, UnitCondition& record) {
  fillStates(record.batt_bk, [&](int n) {
    return twoBitState(true, testBit(batteries, kFirstBackupAlarmBit + n));
  });
}

void readIdentity(const auto& page, UnitCondition& record) {
  page.getCurrentSystemVersion(record.micro);
  page.getFlashMicrocodeVersion(0, record.ctl0_flush);
  page.getFlashMicrocodeVersion(1, record.ctl1_flush);
  record.max_slot = page.getMaxSlotNumber();
  record.device_type = static_cast<signed char>(page.getDeviceType());
  record.controller_condition = static_cast<unsigned char>(page.getControllerCondition());

  copyText(record.ctl0_ip, addressToDotNotation(page.getCurrentIPAddress(0)));
  copyText(record.ctl1_ip, addressToDotNotation(page.getCurrentIPAddress(1)));
  copyText(record.ctl0_subnet, addressToDotNotation(page.getCurrentSubNetMask(0)));
  copyText(record.ctl1_subnet, addressToDotNotation(page.getCurrentSubNetMask(1)));
  copyText(record.ctl0_gateway, addressToDotNotation(page.getDefaultGateway(0)));
  copyText(record.ctl1_gateway, addressToDotNotation(page.getDefaultGateway(1)));
}

void readCache(const auto& page, int slots, UnitCondition& record) {
  for (int slot = 0; slot < slots && slot < std::ssize(record.cache); ++slot) {
    record.cache[slot] = {page.getCacheOption(slot), page.getCacheCondition(slot)};
  }
}

// The parts of a KX330 or KX440, whose flags the page keeps in sets of `perSet`.
void readParts(const auto& page, int perSet, size_t parts, size_t fans, UnitCondition& record) {
  fillStates(PartStates{record.ps}.first(parts), [&](int n) {
    return twoBitState(page.getPSEquip(n / perSet, n % perSet),
                       page.getPSCondition(n / perSet, n % perSet));
  });
  fillStates(PartStates{record.enclosure}.first(parts), [&](int n) {
    return twoBitState(page.getENCEquip(n / perSet, n % perSet),
                       page.getENCCondition(n / perSet, n % perSet));
  });
  std::ranges::fill(record.fan, QELM_PART_ABSENT);
  fillStates(PartStates{record.fan}.first(fans), [&](int n) {
    return twoBitState(page.getFanEquip(n / perSet, n % perSet),
                       page.getFanCondition(n / perSet, n % perSet));
  });
  fillStates(record.loop, [&](int n) {
    return twoBitState(page.getLoopEquip(n / 2, n % 2), page.getLoopCondition(n / 2, n % 2));
  });
  record.batt[0] = twoBitState(true, page.getBatteryCondition() & kBatteryAlarms);
  readBackupBatteries(page.getBatteryCondition(), record);

  page.getSerialNumber(record.serial);
  record.ctl_num = page.getControllerNumber();
}

void readCondition(const ModeParam33& page, UnitCondition& record) {
  constexpr int kConditionBits = 0xE0;
  const bool isKX110 = page.getKXType() == kKX110;
  record.controller_condition &= kConditionBits;
  record.ctl_num = 0;
  readCache(page, record.max_slot, record);

  // A supply's second bit means "no alarm", so one that is absent with both bits 0 reads as failed.
  fillStates(PartStates{record.ps}.first(isKX110 ? 5 : 8), [&](int n) {
    return twoBitState(testBit(page.getPSCondition(0), n), !testBit(page.getPSCondition(1), n));
  });
  fillStates(PartStates{record.fan}.first(isKX110 ? 4 : 7), [&](int n) {
    return twoBitState(testBit(page.getFanCondition(0), n), testBit(page.getFanCondition(1), n));
  });

  const int batteries = page.getBatteryCondition();
  if (isKX110) {
    record.batt[0] = static_cast<signed char>(batteries);
    return;
  }
  fillStates(record.ac, [&](int n) {
    const bool installed = testBit(page.getACCondition(), n);
    return twoBitState(installed, installed && !testBit(page.getACCondition(), n + 2));
  });
  fillStates(record.batt, [&](int n) {
    const bool installed = testBit(batteries, n + 2);
    return twoBitState(installed, installed && testBit(batteries, n));
  });
  readBackupBatteries(batteries, record);
}

void readCondition(const ModeParam33KX330& page, UnitCondition& record) {
  readCache(page, 4, record);
  readParts(page, 8, 20, page.getDeviceType() == kKX330SmallCabinet ? 2 : 1, record);
}

void readCondition(const ModeParam33KX440& page, UnitCondition& record) {
  page.getPairCTLCurrentSystemVersion(record.micro_pair);
  const int own = page.getControllerNumber();
  const int other = own == 0 ? 1 : 0;
  for (int slot = 0; slot < 2; ++slot) {
    record.cache[slot] = {page.getCacheOption(own, slot), page.getCacheCondition(own, slot)};
    record.cache2[slot] = {page.getCacheOption(other, slot), page.getCacheCondition(other, slot)};
  }
  readParts(page, 2, 30, 30, record);
}

template <class Layout>
ConverterPtr readerOf(UnitCondition& record) {
  return makePageReader<Layout>(kStatusPage, [&](const Layout& page) {
    fillRecord(record, QELM_PART_UNKNOWN);  // what the model lacks stays -1
    fillRecord(record.micro);
    fillRecord(record.micro_pair);
    fillRecord(record.serial);
    readIdentity(page, record);
    readCondition(page, record);
  });
}

}  // namespace

ConverterPtr UnitConditionConverter::create(UnitCondition& record, Model model) {
  switch (model) {
    case kKX440: return readerOf<ModeParam33KX440>(record);
    case kKX330: return readerOf<ModeParam33KX330>(record);
    default: return readerOf<ModeParam33>(record);
  }
}

}  // namespace qelm
