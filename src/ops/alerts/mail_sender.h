// Composes an alert mail and sends it.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "core/result.h"
#include "ops/alerts/mail_settings.h"

namespace qelm {

// `unit` is empty for a mail that is about no unit.
Result sendMail(const MailSettings& settings, std::string_view unit, std::string_view subject,
                std::string_view body);

// What every line of a body begins with: "Fri, Mar. 05 13:04:05 2004/array01/room 3/".
std::string linePrefix(const std::tm& time, std::string_view unit, std::string_view appendText);

// The body with CR LF for each line break, and the prefix before each line.
std::string convertMessage(std::string_view body, std::string_view prefix);

}  // namespace qelm
