// The two views of the hosts that are registered on each port: sub-page 3E81.
// A reader is for Unit::modeSense(), with the pages 3E81 and 3E01, and refuses when the option of
// its view is off. A writer is for Unit::modeSelect(), and leaves that test to its caller.
#pragma once

#include <string_view>

#include <qelm/wwn_security.h>

#include "core/numbers.h"
#include "unit/converter.h"

namespace qelm {

// The world-wide name of an unused entry.
inline constexpr std::string_view kBlankWwn = "0000000000000000";

constexpr bool hasGroup(const WWNHostInfo& host) { return testBit(host.hostflag, 0); }

// The hosts, and the logical units that each may reach.
struct WWNInformationConverter {
  static ConverterPtr create(WWNInformation& security);
  static ConverterPtr createWriter(const WWNInformation& security);
};

// The hosts, and the host group of each.
struct WWNHGInformationConverter {
  static ConverterPtr create(WWNHGInformation& hosts);
  static ConverterPtr createWriter(const WWNHGInformation& hosts);

  // Whether a text can name a registered host. Its digits are tested when the page is written.
  static bool NodePortCheck(std::string_view wwn) {
    return wwn.size() == kBlankWwn.size() && wwn != kBlankWwn;
  }
  static Result WWNNameCheck(std::string_view nickname);
};

Result checkWWNHGInfoParam(const WWNHGInformation* hosts);

}  // namespace qelm
