#include "core/message_catalogue.h"

#include <optional>

#include "core/bytes.h"
#include "core/installation.h"
#include "core/numbers.h"
#include "core/text.h"

namespace qelm {
namespace {

constexpr std::string_view kCatalogues[] = {"kx.msg", "kx_sjis.msg", "kx_euc.msg"};  // by language

constexpr KXResult kEndMark = 0;
constexpr KXResult kWildcard = 0xFFFFFFFF;
constexpr size_t kCodeLength = 4;
constexpr size_t kMaxTextLength = 1023;
constexpr int kArrayAnswerBit = 24;

struct Record {
  KXResult code;
  std::string text;
};

// Takes the first record off a catalogue; nothing at its end.
std::optional<Record> takeRecord(std::string_view& rest) {
  if (rest.size() <= kCodeLength) return std::nullopt;
  const KXResult code = transLong(asBytes(rest).data());
  if (code == kEndMark) return std::nullopt;
  std::string_view line = rest.substr(kCodeLength, kMaxTextLength);
  if (const size_t end = line.find('\n'); end != line.npos) line = line.substr(0, end + 1);
  rest.remove_prefix(kCodeLength + line.size());
  return Record{code, std::string{textOf(line)}};
}

Outcome<std::string> findText(std::string_view catalogue, KXResult code) {
  const bool fromArray = testBit(code, kArrayAnswerBit);
  while (const auto record = takeRecord(catalogue)) {
    if (record->code == code) return record->text;
    if (record->code == kWildcard && fromArray) {
      return formatText("QVRT%06X: %s", code & 0xFFFFFF, record->text.c_str());
    }
  }
  if (!fromArray) return kInvalidFile;
  return formatText("CHECK CONDITION(%02x-%04x)", code >> 16 & 0xFF, code & 0xFFFF);
}

}  // namespace

Outcome<std::string> getMessageText(int language, KXResult code) {
  if (!inRange(language, 0, std::ssize(kCatalogues) - 1)) return kCannotOpen;
  const auto catalogue = readInstallationFile(kCatalogues[language], kInvalidFile);
  if (!catalogue) return catalogue;
  if (catalogue->size() < kCodeLength) return kInvalidFile;
  return findText(*catalogue, code);
}

}  // namespace qelm
