#include <qelm/alerts.h>

#include "api/frame.h"
#include "ops/alerts/alert_interval.h"
#include "ops/alerts/alert_program.h"

using namespace qelm;

KXResult KX_GetExProgramInfo(ExProgramInfo* info) {
  return apiCall(__func__, {info}, [&] {
    if (!info) return kInvalidArgument;
    *info = {};
    const auto program = readAlertProgram();
    if (program) *info = *program;
    return program.error();
  });
}

KXResult KX_SetExProgramInfo(const ExProgramInfo* info) {
  return apiCall(__func__, {info},
                 [&] { return info ? writeAlertProgram(*info) : kInvalidArgument; });
}

KXResult KX_ExecuteProgram() {
  return apiCall(__func__, {}, [] {
    const auto program = readAlertProgram();
    return program ? executeAlertProgram(*program) : program.error();
  });
}

KXResult KX_ExecuteProgramTest(const ExProgramInfo* info) {
  return apiCall(__func__, {info},
                 [&] { return info ? executeAlertProgram(*info) : kInvalidArgument; });
}

KXResult KX_GetAlertInterval(int* interval) {
  apilogPut(__func__, ArgumentWords{interval}.get());
  return guarded([&] { return interval ? readAlertInterval(*interval) : kInvalidArgument; });
}

KXResult KX_SetAlertInterval(int interval) {
  apilogPut(__func__, ArgumentWords{interval}.get());
  return guarded([&] { return writeAlertInterval(interval); });
}
