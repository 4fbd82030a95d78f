// Sub-page 3E01: the optional features of the array's microcode.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

// The codes of the options that the library acts on.
enum OptionCode : int {
  kTurboOption = 1,
  kLunSecurityOption = 2,
  kIdTakeOverOption = 3,
  kPasswordOption = 4,
  kPairOption = 6,  // copy pairs, and the command devices that control them
  kUnificationOption = 7,
  kRemoteVerifyOptionKX330 = 8,
  kRemoteVerifyOption = 9,
  kLunManagementOption = 10,
  kMirrorOption = 11,
};

struct ModeParam3E01 : PageView {
  // From the KX330 on, the name of the last entry lies beyond the least size.
  static constexpr int size = 1608;
  static constexpr int kEntries = 50;

  int entryBase() const { return getKXType() == kKX220 ? 8 : 24; }

  // clang-format off
  WO(setRequest,                  u8(7).bits(7, 5))

  // By entry.
  RO(getOptionCode,               u32(entryBase()).per(32))
  RO(getOpenFlag,                 u8(entryBase() + 4).per(32))
  RW(getAvailable, setAvailable,  u8(entryBase() + 5).per(32))
  RO(getBundleFlag,               u8(entryBase() + 6).per(32))
  RO(getName,                     text(entryBase() + 16, 17).per(32))
  // clang-format on

  // Asks the array to switch an entry on (1) or off (0).
  int setEnableMode(int entry, int value) const {
    constexpr int kEnableRequest = 1;
    setAvailable(entry, value);
    return setRequest(kEnableRequest);
  }

  // Whether the option with that code is switched on, in whichever entry.
  bool getOptionAvailable(int code) const {
    for (int entry = 0; entry < kEntries; ++entry) {
      if (static_cast<int>(getOptionCode(entry)) == code && getAvailable(entry) == 1) return true;
    }
    return false;
  }

  // Two options bring remote verification; the KX440 does not know the older one.
  bool hasRemoteVerify() const {
    return getOptionAvailable(kRemoteVerifyOption) ||
           (getKXType() != kKX440 && getOptionAvailable(kRemoteVerifyOptionKX330));
  }
};

inline constexpr ModePageFactory createModeParam3E01 = makePage<ModeParam2, ModeParam3E01>;

}  // namespace qelm
