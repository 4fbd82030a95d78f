// The form in which a password travels to an array; <qelm/logins.h> describes it.
#pragma once

#include <string_view>

#include "core/result.h"
#include "pages/logins/login.h"

namespace qelm {

// With the installation's table; kInvalidFile or kCannotOpen when "qelm.conf" is at fault.
Outcome<ScrambledPassword> scramblePassword(std::string_view password);

}  // namespace qelm
