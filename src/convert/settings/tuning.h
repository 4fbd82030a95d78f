// The KX440's online system parameters and tuning, on the sub-pages 0x39, 0x3A and 0x3B.
// A writer expects a record that has passed its check().
#pragma once

#include <qelm/tuning.h>

#include "unit/converter.h"

namespace qelm {

struct OnlineSystemParamConverter {
  static ConverterPtr create(OnlineSystemParam& record);
  static Result check(const OnlineSystemParam& record) { return checkWebTitle(record.web_title); }
  static ConverterPtr createWriter(const OnlineSystemParam& record);

  // A title that lacks its NUL ends before the field's last byte.
  static Result checkWebTitle(std::span<const char> field);
};

struct OnlineTuningParamConverter {
  static ConverterPtr create(OnlineTuningParam& record);
  static Result check(const OnlineTuningParam& record);
  static ConverterPtr createWriter(const OnlineTuningParam& record);
};

struct TuningParamConverter {
  static ConverterPtr create(TuningParam& record);
  static Result check(const TuningParam& record);
  static ConverterPtr createWriter(const TuningParam& record);
};

}  // namespace qelm
