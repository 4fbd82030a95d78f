// The host access of a KX440 as a whole, and its way from and to the array.
#pragma once

#include <qelm/host_groups.h>
#include <qelm/host_options.h>
#include <qelm/lu_mapping.h>
#include <qelm/wwn_security.h>

#include "core/result.h"
#include "unit/unit.h"

namespace qelm {

// It takes 600 KiB: keep it off the stack.
struct HostConfiguration {
  // What the array has, which decides the sections and lines of its file.
  Revision micro;
  int ctlCount;
  int portCount;
  bool lunSecurity;    // the option behind `wwnInformation`
  bool lunManagement;  // the option behind `hgList` and `wwnHgInformation`

  PortOption portOption;
  HGOption hgOption;
  LuMapping luMapping;
  WWNInformation wwnInformation;
  HGList hgList;
  WWNHGInformation wwnHgInformation;

  int groupsPerPort() const { return lunManagement ? QELM_HOST_GROUPS : 1; }

  // Finds out what the array has. The other two need it, and touch only the records that it has.
  Result readFeatures(Unit& unit);
  Result readRecords(Unit& unit);

  // The first failed exchange ends it, and those before it stay in force.
  Result writeRecords(Unit& unit) const;
};

}  // namespace qelm
