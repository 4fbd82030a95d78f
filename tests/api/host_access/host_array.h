// A test array with its hosts at hand.
#pragma once

#include <qelm/host_groups.h>
#include <qelm/host_options.h>
#include <qelm/lu_mapping.h>
#include <qelm/wwn_security.h>

#include "sim/families/host_access.h"
#include "sim/families/options.h"
#include "support/records.h"

namespace qelm::test {

inline constexpr const char* kNode = "20000000C9000001";
inline constexpr const char* kPort = "10000000C9000001";

// A KX440 with LUN security and LUN management switched on.
class HostArray : public TestArray {
 public:
  explicit HostArray(const char* revision = "0653/A") : TestArray({.revision = revision}) {
    options().enable(2);
    options().enable(10);
  }

  sim::Options& options() { return (*this)->family<sim::Options>(); }
  sim::HostAccess& hosts() { return (*this)->family<sim::HostAccess>(); }
  const sim::Image& sent(sim::PageKey page) { return (*this)->lastWrite(page).body; }
};

// Controller 1, port 0 has security on and one host, in group 5.
inline std::unique_ptr<WWNHGInformation> oneHost() {
  auto hosts = filled<WWNHGInformation>();
  hosts->ctl[1].port[0].security = 1;
  hosts->ctl[1].port[0].wwn_count = 1;
  hosts->ctl[1].port[0].wwn[0] = {"20000000c9000001", "10000000C9000001", 3, 5, "db host1"};
  return hosts;
}

}  // namespace qelm::test
