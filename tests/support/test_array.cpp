#include "support/test_array.h"

#include "unit/registry_line.h"

namespace qelm::test {

TestArray::TestArray(const sim::Profile& profile, sim::Link link) : Simulator(profile, link) {
  std::string{kUnit}.copy(record_.unit_name, sizeof record_.unit_name);
  record_.connect_type = link == sim::Link::Lan ? QELM_CONNECT_LAN : QELM_CONNECT_RS232C;
  record_.kx_type = static_cast<signed char>(profile.model());
  record_.unit_conf = profile.dual ? QELM_DUAL : QELM_SINGLE;
  record_.alert = 1;
  host(0).copy(record_.ctl0, sizeof record_.ctl0);
  host(1).copy(record_.ctl1, sizeof record_.ctl1);
  putFile("utlprm.inf", formatLine(record_) + '\n');
}

}  // namespace qelm::test
