#include "ops/alerts/mail_sender.h"

#include <algorithm>

#include "core/date.h"
#include "core/text.h"
#include "link/socket.h"
#include "ops/alerts/mail_append.h"
#include "ops/alerts/smtp.h"

namespace qelm {
namespace {

bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

// A line break in such a text could add a header, or end the mail and go on with commands.
std::string onOneLine(std::string_view text) {
  std::string line{text};
  std::ranges::replace_if(line, isLineBreak, ' ');
  return line;
}

bool isComplete(const MailSettings& settings) {
  return !settings.smtp.empty() && !settings.from.empty() && !settings.domain.empty() &&
         !settings.to.empty();
}

std::string headersOf(const MailSettings& settings, std::string_view subject) {
  std::string headers = "From: " + settings.from + "\r\nTo: " + settings.to.front();
  for (size_t i = 1; i < settings.to.size(); ++i) headers += ", " + settings.to[i];
  return headers + "\r\nSubject: " + onOneLine(subject) + "\r\n\r\n";
}

}  // namespace

std::string linePrefix(const std::tm& time, std::string_view unit, std::string_view appendText) {
  std::string prefix = formatText("%s, %s. %02d %02d:%02d:%02d %04d/", kWeekdayNames[time.tm_wday],
                                  kMonthNames[time.tm_mon], time.tm_mday, time.tm_hour, time.tm_min,
                                  time.tm_sec, time.tm_year + 1900);
  prefix.append(unit.empty() ? " " : unit) += '/';
  if (!appendText.empty()) prefix.append(appendText) += '/';
  return onOneLine(prefix);
}

std::string convertMessage(std::string_view body, std::string_view prefix) {
  std::string text{prefix};
  char previous = '\0';
  for (const char c : body) {
    if (!isLineBreak(c)) {
      text += c;
    } else if (c == '\r' || previous != '\r') {
      text.append("\r\n").append(prefix);
    }
    previous = c;
  }
  return text;
}

Result sendMail(const MailSettings& settings, std::string_view unit, std::string_view subject,
                std::string_view body) {
  if (!isComplete(settings)) return kMailIncomplete;
  const Outcome<std::string> appendText = unit.empty() ? std::string{} : getMailAppendInfo(unit);
  if (!appendText) return appendText.error();

  // No line begins with a dot: each begins with the name of a header or with the date.
  const std::string message = headersOf(settings, subject) +
                              convertMessage(body, linePrefix(localTime(), unit, *appendText));
  Socket server{settings.smtp, kSmtpPort};
  return server.open() ? smtpLoop(server, settings, message) : kMailUnreachable;
}

}  // namespace qelm
