#include <qelm/drives.h>

#include "api/frame.h"
#include "convert/drives/drive_check.h"
#include "convert/drives/drive_information.h"
#include "convert/drives/drive_requests.h"
#include "convert/drives/drive_status.h"
#include "convert/drives/reconstruction.h"

using namespace qelm;

namespace {

// The frame of a function that names a drive position.
Result withDrive(const char* name, const Gate& gate, DrivePosition drive, auto body) {
  return withInitializedUnit(name, gate, [&](Unit& unit) {
    if (Result rc = ValidDriveCheck(unit, drive.row, drive.port)) return rc;
    return body(unit);
  });
}

}  // namespace

KXResult KX_GetDriveStatus(const char* name, DiskDrive* drives) {
  return apiCall(__func__, {name, drives}, [&] {
    if (!drives) return kInvalidArgument;
    return readWith(name, {}, *DiskDriveConverter::create(DriveList{drives, QELM_MAX_DRIVES}));
  });
}

KXResult KX_GetDriveInformationAll(const char* name, DiskDriveInformation* drives) {
  return apiCall(__func__, {name, drives}, [&] {
    if (!drives) return kInvalidArgument;
    return readWith(name, {.since = "0408"},
                    DiskDriveAllInfoConverter{DriveInformationList{drives, QELM_MAX_DRIVES}});
  });
}

KXResult KX_GetDriveInformation(const char* name, int port, int row, DiskDriveInformation* drive) {
  return apiCall(__func__, {name, port, row, drive}, [&] {
    if (!drive) return kInvalidArgument;
    return withDrive(name, {}, {row, port}, [&](Unit& unit) {
      if (unit.getKXType() == kKX440) return getDriveInformationKX440(unit, port, row, *drive);
      DiskDriveInformationConverter converter{port, row, *drive};
      return unit.diagnostic(converter);
    });
  });
}

KXResult KX_GetDiskDriveRestoration(const char* name, DiskDriveRestoration* settings) {
  return apiCall(__func__, {name, settings}, [&] {
    if (!settings) return kInvalidArgument;
    return readWith(name, {}, DiskDriveRestorationConverter{*settings});
  });
}

KXResult KX_SetDiskDriveRestoration(const char* name, const DiskDriveRestoration* settings) {
  return apiCall(__func__, {name, settings}, [&] {
    if (!settings) return kInvalidArgument;
    DiskDriveRestoration record = *settings;
    return writeWith(name, {}, DiskDriveRestorationConverter{record});
  });
}

KXResult KX_DriveReconstructInformation(const char* name, int row, int port,
                                        DriveReconstructInformation* information) {
  return apiCall(__func__, {name, row, port, information}, [&] {
    if (!information) return kInvalidArgument;
    return withDrive(name, kFromKX330, {row, port}, [&](Unit& unit) {
      ReconstructInformationConverter converter{*information, {row, port}};
      return unit.modeSense(converter);
    });
  });
}

KXResult KX_SetDriveMode(const char* name, int row, int port, int mode) {
  return apiCall(__func__, {name, row, port, mode}, [&] {
    if (!DriveModeConverter::isMode(mode) || !isWithinKX440Grid(row, port)) return kInvalidArgument;
    return withDrive(name, {}, {row, port}, [&](Unit& unit) {
      DriveModeConverter converter{{row, port}, mode};
      return unit.modeSelect(converter);
    });
  });
}

KXResult KX_SetSPinformation(const char* name, int flag, int row, int port) {
  return apiCall(__func__, {name, flag, row, port}, [&] {
    if (!fitsField(row, 8) || !fitsField(port, 8)) return kInvalidArgument;
    return withDrive(name, kFromKX330, {row, port}, [&](Unit& unit) {
      SPInformationConverter converter{{row, port}, (flag & 0xFF) != 0};
      return unit.modeSelect(converter);
    });
  });
}
