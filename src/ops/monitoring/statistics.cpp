/*
 * Fills the caller's records with statistics and performance samples by running chains of
 * converters against a unit. A chain's converters are sent one after the other, and the first
 * failure ends the whole collection, so a record may then be partly filled. Statistics go through
 * both controllers before the unified view is added; samples are taken only for the controllers
 * whose record was passed.
 */
#include "ops/monitoring/statistics.h"

#include <ctime>

#include "convert/monitoring/performance.h"
#include "convert/monitoring/statistics.h"
#include "convert/monitoring/statistics_kx440.h"
#include "convert/monitoring/unified_lus.h"
#include "convert/monitoring/unified_statistics.h"
#include "core/date.h"
#include "core/memory.h"
#include "ops/busy_retry.h"

namespace qelm {
namespace {

// Only a KX440 is asked again when it says that it is busy.
Result chainDiagnostic(Unit& unit, const ConverterChain& chain) {
  for (const auto& converter : chain) {
    const auto ask = [&] { return unit.diagnostic(*converter); };
    if (Result rc = unit.getKXType() == kKX440 ? retryWhileBusy(ask) : ask()) return rc;
  }
  return kSuccess;
}

ConverterChain statisticsChain(const Unit& unit, StatisticalInformation& record, int code,
                               int ctl) {
  if (unit.getKXType() == kKX440) {
    return StatisticalInformationConverterKX440::create(record, code, ctl);
  }
  return makeChain<StatisticalInformationConverter>(unit, record, code, ctl);
}

// The nine standard members alone: the C library's further ones may point into its own storage.
void setLocalTime(std::tm& to, std::time_t time) {
  const std::tm local = localTime(time);
  for (int std::tm::*member :
       {&std::tm::tm_sec, &std::tm::tm_min, &std::tm::tm_hour, &std::tm::tm_mday, &std::tm::tm_mon,
        &std::tm::tm_year, &std::tm::tm_wday, &std::tm::tm_yday, &std::tm::tm_isdst}) {
    to.*member = local.*member;
  }
}

Result takeSample(Unit& unit, int ctl, std::time_t time, StatisticalCommand& record) {
  // Has to come before the chain, whose converters then put the sample into the same record.
  if (unit.getKXType() == kKX330) fillRecord(record);
  if (Result rc = chainDiagnostic(unit, StatisticalCommandConverter::create(unit, record, ctl))) {
    return rc;
  }
  // Set last, and only when the whole chain has succeeded.
  setLocalTime(record.mtime, time);
  return kSuccess;
}

}  // namespace

Result getStatisticalInformation(Unit& unit, int code, StatisticalInformation& record) {
  // Even a SINGLE unit is asked for controller 1; its answer decides.
  for (int ctl = 0; ctl < kControllers; ++ctl) {
    if (Result rc = chainDiagnostic(unit, statisticsChain(unit, record, code, ctl))) return rc;
  }
  // Older microcode is not asked for the unified view; the controllers' statistics are then the
  // complete result.
  if (!unit.getMicro().isAtLeast(kUnificationSince)) return kSuccess;
  const Result rc = unit.modeSense(*UnifiedStatisConverter::create(unit, record));
  // Even recent microcode may refuse the page because the feature is absent. That is no failure,
  // as the controllers' part of the record is already filled.
  return rc == kSenseNoFeature ? kSuccess : rc;
}

Result getPerformance(Unit& unit, StatisticalCommand* ctl0, StatisticalCommand* ctl1) {
  // The clock is read once, so both records carry the same time although the controllers are asked
  // in turn.
  const std::time_t now = std::time(nullptr);
  if (ctl0) {
    if (Result rc = takeSample(unit, 0, now, *ctl0)) return rc;
  }
  if (!ctl1) return kSuccess;
  if (unit.isDual()) return takeSample(unit, 1, now, *ctl1);
  // A SINGLE unit has no controller 1 to ask, so its record is filled without a command and this
  // function sets no sample time in it.
  fillRecord(*ctl1);
  return kSuccess;
}

}  // namespace qelm
