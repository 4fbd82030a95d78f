// The file has one value per line: 0 or 1, the domain, the sender, the server, then the recipients.
#include "ops/alerts/mail_settings.h"

#include "core/file_parser.h"
#include "core/installation.h"
#include "core/numbers.h"
#include "core/text.h"

namespace qelm {
namespace {

constexpr std::string_view kSettingsFile = "e-mail.cfg";
constexpr std::string_view kLineBreaks = "\r\n";
constexpr size_t kLineSize = 150;

std::string valueOf(std::span<const char> field) {
  return std::string{textOf(field.first(field.size() - 1))};
}

// The lines after the first.
std::vector<std::string_view> valuesOf(const MailSettings& settings) {
  std::vector<std::string_view> values{settings.domain, settings.from, settings.smtp};
  values.insert(values.end(), settings.to.begin(), settings.to.end());
  return values;
}

// False when the line is too long for a field of that size.
bool lineCopy(std::string& value, const std::string& line, size_t size) {
  value = line.substr(0, line.find_first_of(kLineBreaks));
  return line.size() < size;
}

Outcome<MailSettings> parse(FileParser& parser) {
  MailSettings settings;
  std::string line;
  if (!parser.readLine(line, kLineSize)) return settings;
  if (line[0] != '0' && line[0] != '1') return kMailSettingsInvalid;
  settings.on = line[0] == '1';

  const auto readValue = [&](std::string& value, size_t size) {
    return !parser.readLine(line, kLineSize) || lineCopy(value, line, size);
  };
  if (!readValue(settings.domain, QELM_MAIL_DOMAIN_SIZE) ||
      !readValue(settings.from, QELM_MAIL_ADDRESS_SIZE) ||
      !readValue(settings.smtp, QELM_MAIL_ADDRESS_SIZE)) {
    return kMailSettingsInvalid;
  }
  while (settings.to.size() < QELM_MAX_RECIPIENTS && parser.readLine(line, kLineSize)) {
    if (!lineCopy(settings.to.emplace_back(), line, QELM_MAIL_ADDRESS_SIZE)) {
      return kMailSettingsInvalid;
    }
  }
  return settings;
}

}  // namespace

Outcome<MailSettings> MailSettings::fromEmailInfo(const EmailInfo& info) {
  if (!inRange(info.tonum, 0, QELM_MAX_RECIPIENTS)) return kInvalidArgument;
  MailSettings settings{.on = info.on_off == 1,
                        .domain = valueOf(info.domain),
                        .from = valueOf(info.from),
                        .smtp = valueOf(info.smtp),
                        .to = {}};
  for (int i = 0; i < info.tonum; ++i) settings.to.push_back(valueOf(info.to[i]));
  for (const std::string_view value : valuesOf(settings)) {
    if (!checkNGChar(value, kLineBreaks)) return kInvalidArgument;
  }
  return settings;
}

void MailSettings::toEmailInfo(EmailInfo& info) const {
  info.on_off = on;
  copyText(info.domain, domain);
  copyText(info.smtp, smtp);
  copyText(info.from, from);
  info.tonum = static_cast<int32_t>(to.size());
  for (size_t i = 0; i < to.size(); ++i) copyText(info.to[i], to[i]);
}

Outcome<MailSettings> MailSettings::readConfigFile() {
  const auto path = createFullName(kSettingsFile);
  if (!path) return path.error();
  auto parser = FileParser::createFileParser(*path);
  if (!parser) return kMailSettingsIoError;
  auto settings = parse(*parser);
  if (parser->readError()) return kMailSettingsIoError;
  return settings;
}

Result MailSettings::writeConfigFile() const {
  MailSettings stored = *this;
  std::erase(stored.to, "");  // an empty line would end the list

  std::string content = on ? "1\n" : "0\n";
  for (const std::string_view value : valuesOf(stored)) {
    if (value.starts_with('#')) return kInvalidArgument;  // it would read back as a comment
    content.append(value) += '\n';
  }
  const auto path = createFullName(kSettingsFile);
  if (!path) return path.error();
  return replaceFile(*path, content) ? kMailSettingsIoError : kSuccess;
}

}  // namespace qelm
