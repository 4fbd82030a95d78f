// Compares the drive lines of a configuration report with the drives of an array.
#pragma once

#include <array>
#include <bitset>
#include <span>
#include <string_view>

#include <qelm/drives.h>
#include <qelm/wizard.h>

#include "files/raid_lu/fields.h"
#include "files/raid_lu/format.h"

namespace qelm::raid_lu {

class DriveCheck {
 public:
  DriveCheck(const Unit& unit, const Extent& extent) : unit_(unit), extent_(extent) {}

  Result readArray();

  // Checks the section's line of that number: a drive in it must be mounted on the array, and at
  // least as large there. Only on a KX440 is it the location that says which drive is meant; on
  // the other models it is the number of the line.
  Result checkLine(int number, std::string_view line);

 private:
  struct Location {
    int row;
    int port;
  };

  Location takeLocation(Fields& fields) const;
  std::optional<int64_t> capacityIn(std::span<const std::string_view> words) const;
  std::optional<int64_t> capacityOf(std::string_view word) const;
  int64_t capacityAt(int index, int row) const;

  const Unit& unit_;
  Extent extent_;
  std::array<DiskDrive, QELM_MAX_DRIVES> drives_{};
  std::array<DiskDriveInformation, QELM_MAX_DRIVES> driveInfo_{};
  WZDriveCapacity rowCapacity_{};  // of a KX220
  std::bitset<QELM_MAX_DRIVES> listed_;
};

}  // namespace qelm::raid_lu
