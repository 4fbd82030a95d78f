#include "convert/drives/drive_requests.h"

#include "convert/one_way.h"
#include "pages/drives/drive_requests.h"

namespace qelm {

ConverterPtr DriveModeConverter::createWriter(DrivePosition drive, int mode) {
  return makePageWriter<ModeParam32>(kDriveModePage, [=](const ModeParam32& request) {
    request.setModeFlags(1 << mode);
    request.setHduNumber(drive.port);
    request.setUnitNumber(drive.row);
  });
}

ConverterPtr SPInformationConverter::createWriter(DrivePosition drive, bool spare) {
  return makePageWriter<ModeParam3E11>(kSpareRequestPage, [=](const ModeParam3E11& request) {
    request.setRequest(spare ? ModeParam3E11::kMarkSpare : ModeParam3E11::kUnmarkSpare);
    request.setHduNumber(drive.port);
    request.setUnitNumber(drive.row);
  });
}

}  // namespace qelm
