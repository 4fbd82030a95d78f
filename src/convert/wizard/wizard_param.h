// WizardParam, on the wizard's sub-page of the system and on those of the controllers.
#pragma once

#include <qelm/wizard.h>

#include "unit/converter.h"

namespace qelm {

enum class WizardMode {
  Read = 0,
  Write = 1,
  Test = 2,       // a write that the array judges, but does not store
  SecondRead = 3  // a read of the array's alternative set of parameters
};

// Model, configuration and cabinet are those of the unit that runs it.
class WizardParamConverter : public StructConverter {
 public:
  static std::unique_ptr<WizardParamConverter> create(WizardParam& record, WizardMode mode);

  // After a read: why that controller's page is missing, or kSuccess. Only the second read of a
  // DUAL unit survives the loss of one, and converts the other controller's page in its place.
  Result getControllerError(int ctl) const {
    constexpr size_t kPagesBefore = 2;  // the option list and the system's page
    return getError(kPagesBefore + static_cast<size_t>(ctl));
  }

 protected:
  WizardParamConverter() = default;
};

}  // namespace qelm
