// Where a drive sits.
#pragma once

namespace qelm {

// From the KX330 on, a row is called a unit and a port an HDU.
struct DrivePosition {
  int row;
  int port;

  bool operator==(const DrivePosition&) const = default;
};

// A KX440 has 15 rows of 15 positions, but for one in its first row.
inline constexpr int kKX440Rows = 15;
inline constexpr int kKX440Ports = 15;
inline constexpr DrivePosition kKX440MissingPosition{0, 14};

}  // namespace qelm
