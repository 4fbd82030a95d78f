#include "convert/settings/clock.h"

#include "convert/one_way.h"
#include "pages/settings/clock.h"
#include "pages/wizard/system_parameters.h"
#include "unit/unit.h"

namespace qelm {
namespace {

constexpr int kCentury = 100;
constexpr int kFirstYear = 90;  // the array's two digits name 1990 to 2089

bool hasClockPage(const Unit& unit) { return unit.getMicro().isAtLeast("0500"); }

Result readClock(const auto& page, std::tm& date) {
  const int year = page.getRTCYear();
  if (year >= kCentury) return kNoData;
  date.tm_year = year < kFirstYear ? year + kCentury : year;
  date.tm_mon = page.getRTCMonth() - 1;
  date.tm_mday = page.getRTCDay();
  date.tm_hour = page.getRTCHour();
  date.tm_min = page.getRTCMinute();
  date.tm_sec = page.getRTCSecond();
  return kSuccess;
}

template <class Layout>
class ClockWriter final : public SingleStructConverter {
 public:
  ClockWriter(PageId page, const std::tm& date) : SingleStructConverter(page), date_(date) {}

  // As before any write of a wizard page.
  bool isSyncCache() const override { return std::is_same_v<Layout, ModeParam3E03>; }

  Result structToParam(ModeParam& page) override {
    const Layout clock{page};
    clock.setCheckOnly(0);
    clock.setRTCYear(date_.tm_year % kCentury);
    clock.setRTCMonth(date_.tm_mon + 1);
    clock.setRTCDay(date_.tm_mday);
    clock.setRTCHour(date_.tm_hour);
    clock.setRTCMinute(date_.tm_min);
    clock.setRTCSecond(date_.tm_sec);
    clock.setClockRequest(1);
    return kSuccess;
  }

 private:
  const std::tm& date_;
};

}  // namespace

ConverterPtr WZRealTimeClockConverter::create(const Unit& unit, std::tm& date) {
  const auto read = [&](const auto& page) { return readClock(page, date); };
  return hasClockPage(unit) ? makePageReader<ModeParam3E13>(kClockPage, read)
                            : makePageReader<ModeParam3E03>(kWizardSystemPage, read);
}

ConverterPtr WZRealTimeClockConverter::createWriter(const Unit& unit, const std::tm& date) {
  if (hasClockPage(unit)) return std::make_unique<ClockWriter<ModeParam3E13>>(kClockPage, date);
  return std::make_unique<ClockWriter<ModeParam3E03>>(kWizardSystemPage, date);
}

}  // namespace qelm
