// The settings for rebuilding drives, and the progress of a rebuild.
#pragma once

#include <qelm/drives.h>

#include "pages/drives/drive_position.h"
#include "unit/converter.h"

namespace qelm {

struct DiskDriveRestorationConverter {
  static ConverterPtr create(DiskDriveRestoration& record);
  static ConverterPtr createWriter(const DiskDriveRestoration& record);
};

struct ReconstructInformationConverter {
  static ConverterPtr create(DriveReconstructInformation& record, DrivePosition drive);
};

}  // namespace qelm
