// The settings for rebuilding drives, and the progress of a rebuild.
#pragma once

#include <qelm/drives.h>

#include "pages/drives/drive_position.h"
#include "unit/converter.h"

namespace qelm {

class DiskDriveRestorationConverter final : public SingleStructConverter {
 public:
  explicit DiskDriveRestorationConverter(DiskDriveRestoration& record)
      : SingleStructConverter(kRestorationPage), record_(record) {}

  Result paramToStruct(const ModeParam& page) override;
  Result structToParam(ModeParam& page) override;

 private:
  DiskDriveRestoration& record_;
};

class ReconstructInformationConverter final : public StructConverter {
 public:
  ReconstructInformationConverter(DriveReconstructInformation& record, DrivePosition drive)
      : StructConverter({kReconstructionPage, kSpareDrivePage}), record_(record), drive_(drive) {}

  Result paramToStruct(Pages pages) override;

 private:
  DriveReconstructInformation& record_;
  DrivePosition drive_;
};

}  // namespace qelm
