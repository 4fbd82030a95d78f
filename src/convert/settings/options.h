// The Option list, and the switch of one option: sub-page 3E01 on every model.
#pragma once

#include <span>

#include <qelm/options.h>

#include "unit/converter.h"

namespace qelm {

using OptionList = std::span<Option, QELM_MAX_OPTIONS>;

// Lists the options under the labels that the installation gives them.
struct OptionConverter {
  static ConverterPtr create(OptionList options);
};

struct OptionSwitchConverter {
  // Whether the switch of an entry takes effect only with a reboot.
  static constexpr bool needsReboot(int entry) { return entry == 0 || entry == 2 || entry == 4; }
  static ConverterPtr createWriter(int entry, int enable);
};

}  // namespace qelm
