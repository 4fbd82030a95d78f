// The requests for one drive position. They are only written.
#pragma once

#include "pages/drives/drive_position.h"
#include "pages/drives/drive_requests.h"
#include "unit/converter.h"

namespace qelm {

class DriveModeConverter final : public SingleStructConverter {
 public:
  static constexpr bool isMode(int mode) { return inRange(mode, 0, 7) && mode != 3; }

  DriveModeConverter(DrivePosition drive, int mode)
      : SingleStructConverter(kDriveModePage), drive_(drive), mode_(mode) {}

  Result structToParam(ModeParam& page) override {
    const ModeParam32 request{page};
    request.setModeFlags(1 << mode_);
    request.setHduNumber(drive_.port);
    request.setUnitNumber(drive_.row);
    return kSuccess;
  }

 private:
  DrivePosition drive_;
  int mode_;
};

class SPInformationConverter final : public SingleStructConverter {
 public:
  SPInformationConverter(DrivePosition drive, bool spare)
      : SingleStructConverter(kSpareRequestPage), drive_(drive), spare_(spare) {}

  Result structToParam(ModeParam& page) override {
    const ModeParam3E11 request{page};
    request.setRequest(spare_ ? ModeParam3E11::kMarkSpare : ModeParam3E11::kUnmarkSpare);
    request.setHduNumber(drive_.port);
    request.setUnitNumber(drive_.row);
    return kSuccess;
  }

 private:
  DrivePosition drive_;
  bool spare_;
};

}  // namespace qelm
