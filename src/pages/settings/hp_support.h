// The HP support flag, which the wizard's controller page and the port option page both report.
#pragma once

#include "pages/field.h"

namespace qelm {

// Some fibre revisions of the KX330 have the support whatever the page's flag says.
inline bool hasHPSupport(const PageView& page) {
  const Revision& micro = page.getMicro();
  const bool builtIn = page.getKXType() == kKX330 && page.isFibreMode() &&
                       ((micro[3] == 'A' && micro[5] > 'L') || micro[4] == 'H');
  return builtIn || u8(7).bit(0).get(page.getBody()) != 0;
}

}  // namespace qelm
