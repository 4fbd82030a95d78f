// The client's side of an SMTP dialogue that delivers one mail.
#pragma once

#include <cstdint>
#include <string>

#include "core/result.h"
#include "link/stream.h"
#include "ops/alerts/mail_settings.h"

namespace qelm {

inline constexpr uint16_t kSmtpPort = 25;

// Success means that the server has accepted the mail. The message goes out as it is, so none of
// its lines may begin with a dot; its last line has no line end.
Result smtpLoop(Stream& server, const MailSettings& settings, const std::string& message);

}  // namespace qelm
