// Where alert mails go, as a caller's record and as the file "e-mail.cfg".
#pragma once

#include <string>
#include <vector>

#include <qelm/mail.h>

#include "core/result.h"

namespace qelm {

// Whichever way they are made, every text fits its field of the record and holds no CR or LF, so
// it can stand in an SMTP command or a header as it is.
struct MailSettings {
  bool on = false;
  std::string domain;
  std::string from;
  std::string smtp;
  std::vector<std::string> to;

  static Outcome<MailSettings> fromEmailInfo(const EmailInfo& info);
  void toEmailInfo(EmailInfo& info) const;

  static Outcome<MailSettings> readConfigFile();
  Result writeConfigFile() const;
};

}  // namespace qelm
