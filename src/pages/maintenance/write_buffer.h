// The two things that WRITE BUFFER carries; the command's control byte tells which it is.
#pragma once

#include "pages/field.h"

namespace qelm {

// What precedes the data of a microcode block. A KX110's has the first field alone.
struct BlockAffix : PageView {
  static constexpr int kControl = 0x00;

  enum FileType : uint32_t {
    kManagement = 0,
    kMainProgram = 1,
    kOverlay = 2,
    kFlashProgram = 3,
    kWholeSetKX110 = 0x0100FF00,
  };

  // clang-format off
  WO(setFileType,         u32(0))
  WO(setBlockNumber,      u32(4))
  WO(setLastBlockNumber,  u32(8))
  WO(setDataLength,       u32(12))
  WO(setFlag,             u32(20))
  // clang-format on
};

// The request to replace a controller's microcode, or to reboot the array.
struct RestartRequest : PageView {
  static constexpr int kControl = 0x40;
  static constexpr int size = 16;

  // clang-format off
  WO(setReboot,      u8(0).bit(7))
  WO(setController,  u8(0).bit(0))
  // clang-format on
};

}  // namespace qelm
