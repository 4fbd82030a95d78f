// The optional features that the functions of this family demand of a KX440.
#pragma once

#include "api/frame.h"
#include "convert/host_access/addresses.h"
#include "convert/one_way.h"

namespace qelm {

// The option is taken from its usual entry of the list, not searched for by its code.
template <OptionCode Code>
Result requireOption(Unit& unit) {
  return unit.modeSense(*makePageReader<ModeParam3E01>(kOptionPage, [](ModeParam3E01 options) {
    return options.getAvailable(Code - 1) != 0 ? kSuccess : kOptionDisabled;
  }));
}

inline constexpr Gate kLunSecurity{.oldest = kKX440,
                                   .lastCheck = requireOption<kLunSecurityOption>};
inline constexpr Gate kLunManagement{
    .oldest = kKX440, .since = "0602", .lastCheck = requireOption<kLunManagementOption>};

constexpr Gate gateOf(HostGroupId id) { return id.group == 0 ? kOnlyKX440 : kLunManagement; }

}  // namespace qelm
