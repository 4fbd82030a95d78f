// The `ip_address`, `subnet` and `gateway` of a record, on page 0x3B or a wizard controller page.
#pragma once

#include <optional>
#include <span>

#include "core/numbers.h"
#include "core/result.h"
#include "core/text.h"

namespace qelm {

// A text that is no dotted address, or that lacks its NUL, gives kInvalidArgument.
Result writeAddresses(const auto& page, const auto& record) {
  const auto parse = [](std::span<const char> field) {
    return isTerminated(field) ? dotNotationToAddress(textOf(field)) : std::nullopt;
  };
  const auto address = parse(record.ip_address);
  const auto subnet = parse(record.subnet);
  const auto gateway = parse(record.gateway);
  if (!address || !subnet || !gateway) return kInvalidArgument;

  // Both kinds of page are accepted only at a size that holds the three fields.
  if constexpr (requires { page.setLanIPAddress(*address); }) {
    page.setLanIPAddress(*address);
    page.setSubnetMask(*subnet);
    page.setDefaultGateway(*gateway);
  } else {
    page.setIPAddress(record.ip_address);
    page.setSubNetmask(record.subnet);
    page.setDefaultGateway(record.gateway);
  }
  return kSuccess;
}

}  // namespace qelm
