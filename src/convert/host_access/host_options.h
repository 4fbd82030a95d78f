// The options of host groups and host ports: sub-page 3E18 of the KX440.
#pragma once

#include <qelm/host_options.h>

#include "convert/host_access/addresses.h"
#include "unit/converter.h"

namespace qelm {

// Port options have their common word from this revision on.
inline constexpr Revision kPortCommonOptionSince = "0651/M";

// Every host group. The reader's pages are 3E18 and 3E01.
struct HostGroupOptionConverter {
  static ConverterPtr create(HGOption& options);
  static ConverterPtr createWriter(const HGOption& options);
};

// One host group.
struct HGOptionConverter {
  static ConverterPtr create(HostGroupId id, HGOptionInfo& options);
  static ConverterPtr createWriter(HostGroupId id, const HGOptionInfo& options);
};

struct PortOptionConverter {
  static ConverterPtr create(PortOption& options);
  static ConverterPtr createWriter(const PortOption& options);
};

}  // namespace qelm
