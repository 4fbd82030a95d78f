#include "unit/converter.h"

#include "core/ports.h"
#include "unit/unit.h"

namespace qelm {

void StructConverter::setUnit(Unit& unit) {
  unit_ = &unit;
  micro_ = unit.getMicro();
  deviceType_ = unit.getDeviceType();
  maxPort_ = unit.getMaxPort();
  maxLU_ = unit.getMaxLU();
}

Result StructConverter::getError(size_t index) const {
  const auto error = errors_.find(index);
  return error == errors_.end() ? kSuccess : error->second;
}

int StructConverter::portConvert(int port) const {
  return getKXType() == kKX220 ? port_convert(port) : port;
}

}  // namespace qelm
