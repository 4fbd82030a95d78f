#include <qelm/drives.h>

#include "api/records.h"
#include "convert/drives/drive_check.h"
#include "convert/drives/drive_information.h"
#include "convert/drives/drive_requests.h"
#include "convert/drives/drive_status.h"
#include "convert/drives/reconstruction.h"
#include "ops/drive_information.h"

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
    return readWith(
        name, {.since = "0408"},
        *DiskDriveAllInfoConverter::create(DriveInformationList{drives, QELM_MAX_DRIVES}));
  });
}

KXResult KX_GetDriveInformation(const char* name, int port, int row, DiskDriveInformation* drive) {
  return apiCall(__func__, {name, port, row, drive}, [&] {
    if (!drive) return kInvalidArgument;
    return withDrive(name, {}, {row, port}, [&](Unit& unit) {
      return getDriveInformation(unit, {row, port}, *drive);
    });
  });
}

KXResult KX_GetDiskDriveRestoration(const char* name, DiskDriveRestoration* settings) {
  return getRecord<DiskDriveRestorationConverter>(__func__, name, settings);
}

KXResult KX_SetDiskDriveRestoration(const char* name, const DiskDriveRestoration* settings) {
  return setRecord<DiskDriveRestorationConverter>(__func__, name, settings);
}

KXResult KX_DriveReconstructInformation(const char* name, int row, int port,
                                        DriveReconstructInformation* information) {
  return apiCall(__func__, {name, row, port, information}, [&] {
    if (!information) return kInvalidArgument;
    return withDrive(name, kFromKX330, {row, port}, [&](Unit& unit) {
      return unit.modeSense(*ReconstructInformationConverter::create(*information, {row, port}));
    });
  });
}

KXResult KX_SetDriveMode(const char* name, int row, int port, int mode) {
  return apiCall(__func__, {name, row, port, mode}, [&] {
    if (!DriveModeConverter::isMode(mode) || !isWithinKX440Grid(row, port)) return kInvalidArgument;
    return withDrive(name, {}, {row, port}, [&](Unit& unit) {
      return unit.modeSelect(*DriveModeConverter::createWriter({row, port}, mode));
    });
  });
}

KXResult KX_SetSPinformation(const char* name, int flag, int row, int port) {
  return apiCall(__func__, {name, flag, row, port}, [&] {
    if (!fitInBytes(row, port)) return kInvalidArgument;
    return withDrive(name, kFromKX330, {row, port}, [&](Unit& unit) {
      const bool spare = (flag & 0xFF) != 0;
      return unit.modeSelect(*SPInformationConverter::createWriter({row, port}, spare));
    });
  });
}
