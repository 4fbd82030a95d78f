// Thresholds and prefetch on page 0x3B; warning reports and online verification on page 0x35.
// A writer expects a record that has passed its check().
#pragma once

#include <qelm/settings.h>

#include "unit/converter.h"

namespace qelm {

struct ThresholdConverter {
  static ConverterPtr create(Threshold& record);
  static Result check(const Threshold& record);
  static ConverterPtr createWriter(const Threshold& record);
};

struct PrefetchInformationConverter {
  static ConverterPtr create(PrefetchInformation& record);
  static Result check(const PrefetchInformation& record);
  static ConverterPtr createWriter(const PrefetchInformation& record);
};

struct WarningInfoConverter {
  static ConverterPtr create(WarningInfo& record);
  static Result check(const WarningInfo& record);
  static ConverterPtr createWriter(const WarningInfo& record);
};

struct OnlineVerifyConverter {
  static ConverterPtr create(OnlineVerify& record);
  static ConverterPtr createWriter(const OnlineVerify& record);
};

}  // namespace qelm
