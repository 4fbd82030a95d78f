// What one drive says about itself, whichever way the model is asked for it.
#pragma once

#include <qelm/drives.h>

#include "pages/drives/drive_position.h"
#include "unit/unit.h"

namespace qelm {

// The unit has been checked, and the position has passed ValidDriveCheck().
Result getDriveInformation(Unit& unit, DrivePosition drive, DiskDriveInformation& record);

}  // namespace qelm
