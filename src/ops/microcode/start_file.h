// The start file of a distribution disk: the disk's number, then a record for each of its files.
#pragma once

#include "pages/field.h"

namespace qelm {

// Behind its name a record tells where the file lies on a floppy disk; copying needs none of that.
struct StartFileRecord : PageView {
  static constexpr int kFirstAt = 4;
  static constexpr int kMaxCount = 30;
  static constexpr int size = 36;

  // clang-format off
  RO(getName,      text(0, 13))
  RO(getFileSize,  u32(12))
  RO(getCount,     u16(16))
  RO(getLBA,       u32(20).per(8))    // two places
  RO(getBlock,     u16(24).per(8))
  RO(getReserved,  u8(18).per(8, 1))  // three pairs of bytes
  // clang-format on
};

// For a developer: the fields of a record, on standard output.
void printStartFile(const StartFileRecord& record);

}  // namespace qelm
