// The check of a drive position that every function which takes one shares.
#pragma once

#include "core/numbers.h"
#include "pages/drives/drive_position.h"
#include "unit/unit.h"

namespace qelm {

constexpr bool isWithinKX440Grid(int row, int port) {
  return inRange(row, 0, kKX440Rows - 1) && inRange(port, 0, kKX440Ports - 1);
}

// Only a KX440's positions are judged here; the other models are left to refuse their own.
inline Result ValidDriveCheck(const Unit& unit, int row, int port) {
  if (unit.getKXType() != kKX440) return kSuccess;
  if (!isWithinKX440Grid(row, port)) return kInvalidArgument;
  return DrivePosition{row, port} == kKX440MissingPosition ? kNoDrivePosition : kSuccess;
}

}  // namespace qelm
