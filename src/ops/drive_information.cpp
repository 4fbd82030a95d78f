#include "ops/drive_information.h"

#include <array>
#include <memory>

#include "convert/drives/drive_information.h"
#include "core/text.h"

namespace qelm {

Result getDriveInformation(Unit& unit, DrivePosition drive, DiskDriveInformation& record) {
  if (unit.getKXType() != kKX440) {
    DiskDriveInformationConverter converter{drive.port, drive.row, record};
    return unit.diagnostic(converter);
  }
  // A KX440 is asked for all its drives instead.
  const auto drives = std::make_unique<std::array<DiskDriveInformation, QELM_MAX_DRIVES>>();
  if (Result rc = unit.modeSense(*DiskDriveAllInfoConverter::create(*drives))) return rc;
  record = drives->at(drive.row * kKX440Ports + drive.port);
  return textOf(record.vendor).empty() ? kNoDrive : kSuccess;
}

}  // namespace qelm
