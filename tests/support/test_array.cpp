#include "support/test_array.h"

#include "unit/registry_line.h"

namespace qelm::test {

UnitParam registerAlone(sim::Simulator& array) {
  const sim::Profile& profile = array->profile();
  UnitParam record{};
  std::string{kUnit}.copy(record.unit_name, sizeof record.unit_name);
  record.connect_type = array.link() == sim::Link::Lan ? QELM_CONNECT_LAN : QELM_CONNECT_RS232C;
  record.kx_type = static_cast<signed char>(profile.model());
  record.unit_conf = profile.dual ? QELM_DUAL : QELM_SINGLE;
  record.alert = 1;
  array.host(0).copy(record.ctl0, sizeof record.ctl0);
  array.host(1).copy(record.ctl1, sizeof record.ctl1);
  putFile("utlprm.inf", formatLine(record) + '\n');
  return record;
}

TestArray::TestArray(const sim::Profile& profile, sim::Link link)
    : Simulator(profile, link), record_(registerAlone(*this)) {}

}  // namespace qelm::test
