// DiskDriveInformation: of all drives from sub-page 3E08, of one from its INQUIRY data.
#pragma once

#include <span>

#include <qelm/drives.h>

#include "unit/converter.h"

namespace qelm {

using DriveInformationList = std::span<DiskDriveInformation, QELM_MAX_DRIVES>;

// Serves every model.
struct DiskDriveAllInfoConverter {
  static ConverterPtr create(DriveInformationList drives);
};

// Asks the drive itself, through a KX220 or KX330. It leaves the capacity code alone.
class DiskDriveInformationConverter final : public DiagnosticConverter {
 public:
  DiskDriveInformationConverter(int port, int row, DiskDriveInformation& record)
      : port_(port), row_(row), record_(record) {}

  std::optional<DiagParam> getSendDiag(int piece) const override;
  Result paramToStruct(const DiagParam& result) override;

 private:
  int port_;
  int row_;
  DiskDriveInformation& record_;
};

}  // namespace qelm
