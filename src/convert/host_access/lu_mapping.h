// The logical units that each host group sees: sub-page 3E80.
#pragma once

#include <qelm/lu_mapping.h>

#include "convert/host_access/addresses.h"
#include "unit/converter.h"

namespace qelm {

// Every host group. The reader's pages are 3E80 and 3E01.
struct LuMappingListConverter {
  static ConverterPtr create(LuMapping& mapping);
  static ConverterPtr createWriter(const LuMapping& mapping);
};

// One host group.
struct LuMappingHGListConverter {
  static ConverterPtr create(HostGroupId id, int& mappingMode, LuMappingHGInfo& mapping);
  static ConverterPtr createWriter(HostGroupId id, int ctrlFlag, const LuMappingHGInfo& mapping);
};

struct MappingModeConverter {
  static ConverterPtr createWriter(bool on);
};

}  // namespace qelm
