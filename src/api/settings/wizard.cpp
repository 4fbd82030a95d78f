#include <qelm/wizard.h>

#include "api/frame.h"
#include "convert/wizard/wizard_param.h"

using namespace qelm;

namespace {

// The wizard goes by what its caller says the array is, and checks only a KX440 beforehand.
Result exchange(const char* name, WizardParam* param, const char* revision, int deviceType,
                WizardMode mode) {
  if (!param || !revision) return kInvalidArgument;
  return withUnit(name, [&](Unit& unit) {
    const Revision micro{revision};
    if (microToKXType(micro) != unit.getKXType()) return kInvalidArgument;
    if (unit.getKXType() == kKX440) {
      if (Result rc = unit.initializeController(QELM_ANY_CONTROLLER)) return rc;
    }
    const auto converter = WizardParamConverter::create(*param, mode);
    return mode == WizardMode::Read
               ? unit.modeSense(*converter, micro, deviceType, Unit::kCurrentController)
               : unit.modeSelect(*converter, micro, deviceType, Unit::kCurrentController);
  });
}

}  // namespace

// The record is logged second, as the other two functions log it.
KXResult KX_GetWizardParam(const char* name, const char* revision, int deviceType,
                           WizardParam* param) {
  return apiCall(__func__, {name, param, revision, deviceType},
                 [&] { return exchange(name, param, revision, deviceType, WizardMode::Read); });
}

KXResult KX_SetWizardParam(const char* name, WizardParam* param, const char* revision,
                           int deviceType) {
  return apiCall(__func__, {name, param, revision, deviceType},
                 [&] { return exchange(name, param, revision, deviceType, WizardMode::Write); });
}

KXResult KX_TestWizardParam(const char* name, WizardParam* param, const char* revision,
                            int deviceType) {
  return apiCall(__func__, {name, param, revision, deviceType},
                 [&] { return exchange(name, param, revision, deviceType, WizardMode::Test); });
}
