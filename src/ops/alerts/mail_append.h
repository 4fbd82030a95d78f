// The texts that units add to their alert mails, kept in the file "mailinf".
#pragma once

#include <string>
#include <string_view>

#include <qelm/mail.h>

#include "core/result.h"

namespace qelm {

// The unit's text; empty when it has none.
Outcome<std::string> getMailAppendInfo(std::string_view unit);

Result setMailAppendInfo(std::string_view unit, std::string_view text);
Result deleteMailAppendInfo(std::string_view unit);

// For a developer: every record, on standard output.
Result printMailAppendInfo();

}  // namespace qelm
