// The sections of the configuration report that follow the drives. No import reads them.
#pragma once

#include <array>

#include <qelm/condition.h>
#include <qelm/remote_path.h>
#include <qelm/unit_information.h>

#include "core/files.h"
#include "unit/unit.h"

namespace qelm::raid_lu {

struct Hardware {
  const Unit& unit;
  std::array<const UnitCondition*, kControllers> seenBy;  // means something for a valid controller
  const UnitCondition& current;
  const PhysicalInformation& parts;  // of a KX440
};

// Controllers, cache, fans, power, loops and enclosures, as far as the model reports them.
void outputHardware(FileCreate& file, const Hardware& hardware);

void outputRemotePathInformation(FileCreate& file, const ZelkSrcArrayUnit& partner);

}  // namespace qelm::raid_lu
