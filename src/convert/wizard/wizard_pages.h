// What the parts of a WizardParam are converted from and to. Each part has a `read` and a `write`
// function over these pages. The pages have their full size, so that no access to them can fail.
#pragma once

#include <vector>

#include <qelm/wizard.h>

#include "core/memory.h"
#include "pages/wizard/controller_parameters.h"
#include "pages/wizard/system_parameters.h"

namespace qelm {

// One host port, as the record and as the pages number it.
struct WizardPort {
  int record;
  int page;
};

template <Model M>
struct WizardPages {
  using System = WizardSystemPage<M - kKX220>;
  using Controller = WizardControllerPage<M - kKX220>;

  const Controller& controller(int ctl) const { return controllers[static_cast<size_t>(ctl)]; }
  int getControllerCount() const { return static_cast<int>(controllers.size()); }
  bool isAtLeast(const Revision& gate) const { return system.getMicro().isAtLeast(gate); }

  System system;
  std::vector<Controller> controllers;  // one on a SINGLE unit
  std::vector<WizardPort> ports;
};

}  // namespace qelm
