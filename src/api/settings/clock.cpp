#include "convert/settings/clock.h"

#include <qelm/clock.h>

#include "api/frame.h"
#include "core/numbers.h"

using namespace qelm;

namespace {

// Whether the month has that day is for the array to judge.
bool isInRange(const tm& date) {
  return date.tm_year >= 0 && inRange(date.tm_mon, 0, 11) && inRange(date.tm_mday, 1, 31) &&
         inRange(date.tm_hour, 0, 23) && inRange(date.tm_min, 0, 59) && inRange(date.tm_sec, 0, 60);
}

Result setClock(Unit& unit, const tm& date) {
  return unit.modeSelect(*WZRealTimeClockConverter::createWriter(unit, date));
}

}  // namespace

KXResult KX_GetUnitTime(const char* name, tm* date) {
  return apiCall(__func__, {name, date}, [&] {
    if (!date) return kInvalidArgument;
    return withInitializedUnit(name, [&](Unit& unit) {
      return unit.modeSense(*WZRealTimeClockConverter::create(unit, *date));
    });
  });
}

KXResult KX_SetUnitTime(const char* name, tm* date) {
  return apiCall(__func__, {name, date}, [&] {
    if (!date || !isInRange(*date)) return kInvalidArgument;
    date->tm_year %= 100;
    return withInitializedUnit(name, [&](Unit& unit) { return setClock(unit, *date); });
  });
}

KXResult KX_SetUnitTimeNow(const char* name) {
  return apiCall(__func__, {name}, [&] {
    return withInitializedUnit(name, [](Unit& unit) {
      const time_t now = time(nullptr);
      tm date{};
      tzset();  // localtime_r() need not notice that the zone has changed
      return localtime_r(&now, &date) ? setClock(unit, date) : kSystemError;
    });
  });
}
