// Finding an area of the current controller's memory, and reading from it.
#pragma once

#include <cstdint>

#include "core/result.h"
#include "pages/diagnostic/memory.h"
#include "pages/diagnostic/memory_areas.h"
#include "unit/unit.h"

namespace qelm {

// The list of areas, which must reach to `end`, the end of the last field that the caller reads:
// a field that is cut off would pass for an address or a length of all ones.
inline Outcome<DiagParam> readMemoryAreas(Unit& unit, int end, int lun = 0) {
  auto page = unit.getSVPUtil().diagnostic(createDiagParamF3(), lun);
  if (page && page->getSize() < end) return kProtocolError;
  return page;
}

inline Outcome<DiagParam> readMemory(Unit& unit, uint32_t address, uint32_t length) {
  return unit.getSVPUtil().diagnostic(createDiagParamF2(address, static_cast<int>(length)));
}

}  // namespace qelm
