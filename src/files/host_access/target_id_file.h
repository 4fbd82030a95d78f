// The target-ID file of a KX220 or KX330; <qelm/host_access_files.h> describes it.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include <qelm/target_id.h>

#include "core/files.h"
#include "core/result.h"

namespace qelm {

class TargetIdFileConverter {
 public:
  // Logical units and host LUNs must be below `maxLU`, which is at most QELM_TARGET_LUNS.
  TargetIdFileConverter(TargetId& ctl0, TargetId& ctl1, bool fibreMode, int maxLU)
      : records_{&ctl0, &ctl1}, fibreMode_(fibreMode), maxLU_(maxLU) {}

  // The records stay untouched until the mode is known; from then on each line is applied as read.
  Result parse(const char* path) const;

 private:
  Result readData(const File& file, int mode) const;
  Result applyLine(std::string_view line, int mode) const;
  TargetConfig* takePort(std::string_view& line) const;
  std::optional<int> takeTarget(std::string_view& line) const;

  std::array<TargetId*, 2> records_;
  bool fibreMode_;
  int maxLU_;
};

}  // namespace qelm
