// The host ports and host groups of a KX440, and where a record keeps each.
#pragma once

#include <array>
#include <cstdint>

#include <qelm/host_groups.h>

#include "core/numbers.h"
#include "link/link_target.h"

namespace qelm {

struct HostPort {
  int ctl;
  int port;

  // This port's share of a record that is laid out as `ctl[].port[]`.
  auto& in(auto& record) const { return record.ctl[ctl].port[port]; }

  // Its host-group security switch, from the byte in which a page shows those of all ports.
  constexpr bool isSecured(int switches) const {
    return testBit(static_cast<uint32_t>(switches), 4 * ctl + port);
  }
};

// The pages hold all four, also on a SINGLE unit.
inline constexpr std::array<HostPort, 4> kHostPorts{{{0, 0}, {0, 1}, {1, 0}, {1, 1}}};

struct HostGroupId {
  int ctl;
  int port;
  int group;

  constexpr bool isLegal() const {
    return isController(ctl) && inRange(port, 0, 1) && inRange(group, 0, QELM_HOST_GROUPS - 1);
  }

  // This group's share of a record that is laid out as `ctl[].port[].hg[]`.
  auto& in(auto& record) const { return record.ctl[ctl].port[port].hg[group]; }

  // Without host-group security a port has group 0 alone.
  constexpr bool isUsable(int switches) const {
    return group == 0 || HostPort{ctl, port}.isSecured(switches);
  }
};

inline constexpr auto kHostGroups = [] {
  std::array<HostGroupId, kHostPorts.size() * QELM_HOST_GROUPS> all{};
  auto next = all.begin();
  for (const auto [ctl, port] : kHostPorts) {
    for (int group = 0; group < QELM_HOST_GROUPS; ++group) *next++ = {ctl, port, group};
  }
  return all;
}();

}  // namespace qelm
