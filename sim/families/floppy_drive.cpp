#include "sim/families/floppy_drive.h"

#include <numeric>

namespace sim {

FloppyDrive::FloppyDrive(Array& array) {
  if (array.profile().model() != KX330) return;
  array.onDiagnostic(0xFC, [this](const Command& command) { return test(command); });
}

// Behind the status, each byte of the test data is its own offset.
Reply FloppyDrive::test(const Command& command) const {
  if (command.data.u8(4) != 1) return invalidFieldInData();
  Image result(64);
  std::iota(result.begin(), result.end(), 0);
  result.put16(0, 0xFC00);
  result.put16(2, std::ssize(result) - 4);
  result.put8(4, status.at(command.controller));
  return result;
}

}  // namespace sim
