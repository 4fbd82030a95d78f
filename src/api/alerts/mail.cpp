#include <qelm/mail.h>

#include "api/frame.h"
#include "ops/alerts/mail_append.h"
#include "ops/alerts/mail_sender.h"
#include "ops/alerts/mail_settings.h"

using namespace qelm;

KXResult KX_GetEmailInfo(EmailInfo* info) {
  return apiCall(__func__, {info}, [&] {
    if (!info) return kInvalidArgument;
    const auto settings = MailSettings::readConfigFile();
    if (settings) {
      settings->toEmailInfo(*info);
    } else {
      *info = {};
    }
    return settings.error();
  });
}

KXResult KX_SetEmailInfo(const EmailInfo* info) {
  return apiCall(__func__, {info}, [&] {
    if (!info) return kInvalidArgument;
    const auto settings = MailSettings::fromEmailInfo(*info);
    return settings ? settings->writeConfigFile() : settings.error();
  });
}

KXResult KX_SendEmail(const char* unit, const char* subject, const char* body) {
  return apiCall(__func__, {unit, subject, body}, [&] {
    if (!subject || !body) return kInvalidArgument;
    const auto settings = MailSettings::readConfigFile();
    return settings ? sendMail(*settings, textOrEmpty(unit), subject, body) : settings.error();
  });
}

KXResult KX_SendEmailTest(const char* unit, const EmailInfo* info, const char* subject,
                          const char* body) {
  return apiCall(__func__, {unit, info, subject, body}, [&] {
    if (!info || !subject || !body) return kInvalidArgument;
    const auto settings = MailSettings::fromEmailInfo(*info);
    return settings ? sendMail(*settings, textOrEmpty(unit), subject, body) : settings.error();
  });
}

KXResult KX_GetMailAppendInfo(const char* unit, char* text) {
  return apiCall(__func__, {unit, text}, [&] {
    if (!unit || !text) return kInvalidArgument;
    const auto stored = getMailAppendInfo(unit);
    if (stored) copyText({text, QELM_MAIL_APPEND_SIZE}, *stored);
    return stored.error();
  });
}

KXResult KX_SetMailAppendInfo(const char* unit, const char* text) {
  return apiCall(__func__, {unit, text},
                 [&] { return unit && text ? setMailAppendInfo(unit, text) : kInvalidArgument; });
}

KXResult KX_DelMailAppendInfo(const char* unit) {
  return apiCall(__func__, {unit},
                 [&] { return unit ? deleteMailAppendInfo(unit) : kInvalidArgument; });
}
