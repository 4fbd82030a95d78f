#include "ops/monitoring/statistics.h"

#include <qelm/statistics.h>

#include "api/frame.h"
#include "core/memory.h"

using namespace qelm;

KXResult KX_GetStatisticalInformation(const char* name, int code, StatisticalInformation* info) {
  return apiCall(__func__, {name, code, info}, [&] {
    if (!info) return kInvalidArgument;
    return withUnit(name, [&](Unit& unit) {
      fillRecord(*info);
      if (Result rc = Gate{}.pass(unit)) return rc;
      return getStatisticalInformation(unit, code, *info);
    });
  });
}

KXResult KX_GetIntegrationStatisInfo(const char* name, int code, StatisticalInformation* info) {
  return apiCall(__func__, {name, code, info}, [] { return kSuccess; });
}
