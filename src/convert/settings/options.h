// The Option list, and the switch of one option: sub-page 3E01 on every model.
#pragma once

#include <span>

#include <qelm/options.h>

#include "unit/converter.h"

namespace qelm {

using OptionList = std::span<Option, QELM_MAX_OPTIONS>;

// Lists the options under the labels that the installation gives them.
class OptionConverter final : public SingleStructConverter {
 public:
  explicit OptionConverter(OptionList options)
      : SingleStructConverter(kOptionPage), options_(options) {}

  Result paramToStruct(const ModeParam& page) override;

 private:
  OptionList options_;
};

class OptionSwitchConverter final : public SingleStructConverter {
 public:
  // Whether the switch of an entry takes effect only with a reboot.
  static constexpr bool needsReboot(int entry) { return entry == 0 || entry == 2 || entry == 4; }

  OptionSwitchConverter(int entry, int enable)
      : SingleStructConverter(kOptionPage), entry_(entry), enable_(enable) {}

  Result structToParam(ModeParam& page) override;

 private:
  int entry_;
  int enable_;
};

}  // namespace qelm
