// The progress of formats, and the KX440's request to format several logical units.
#pragma once

#include <qelm/formatting.h>
#include <qelm/logical_units.h>

#include "unit/converter.h"

namespace qelm {

// A running format's progress, which the array counts in 65536ths, as 1 to 99 percent.
int toFormatPercent(int progress);

// Whether a logical unit of that KXLuStatus has been formatted and serves its hosts.
constexpr bool isFormatted(int status) {
  return status == QELM_LU_NORMAL || status == QELM_LU_REGRESSED;
}

// Reads sub-page 0x07; 0x2B in 128-LU mode.
struct LuFormatStatusConverter {
  static ConverterPtr create(LuFormatStatusList& list);
};

// KX440: reads sub-pages 0x07 and 0x16.
struct LuFormatSingleStatusConverter {
  static ConverterPtr create(int lun, int& percent);
};

// KX440: writes sub-page 0x37.
struct FormatListConverter {
  static ConverterPtr createWriter(const FormatList& list);
};

// KX440: reads sub-page 0x38.
struct FormatStatusListConverter {
  static ConverterPtr create(FormatStatusList& list);
};

}  // namespace qelm
