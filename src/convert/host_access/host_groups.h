// The host groups and their names: sub-page 3E35.
#pragma once

#include <string_view>

#include <qelm/host_groups.h>

#include "convert/host_access/addresses.h"
#include "unit/converter.h"

namespace qelm {

struct HostGroupConverter {
  // For Unit::modeSense(); its pages are 3E35 and 3E01.
  static ConverterPtr createHGList(HGList& list);

  // For Unit::modeSelect().
  static ConverterPtr createHGCreate(HostGroupId id, const HGConfig& config);
  static ConverterPtr createHGChange(HostGroupId id, const HGConfig& config);
  static ConverterPtr createHGDelete(const DeleteHGList& marks);
  static ConverterPtr createHGInit(const InitHGList& marks);

  // These two write every group, the groups 0 included, and check nothing.
  static ConverterPtr createHGListCreate(const HGList& list);
  static ConverterPtr createHGAllDelete();

  static Result checkHGName(std::string_view name);
};

Result checkCreateHGParam(HostGroupId id, const HGConfig* config);

}  // namespace qelm
