#include "files/system_parameters/vocabulary.h"

#include <iconv.h>

#include <cstdint>
#include <memory>
#include <type_traits>

namespace qelm::sysparam {
namespace {

struct ConverterCloser {
  void operator()(iconv_t converter) const { iconv_close(converter); }
};
using TextConverter = std::unique_ptr<std::remove_pointer_t<iconv_t>, ConverterCloser>;

// Unlike the C library's multibyte functions, iconv needs no locale.
TextConverter openFromUtf8(const char* encoding) {
  const iconv_t converter = iconv_open(encoding, "UTF-8");
  return TextConverter{reinterpret_cast<intptr_t>(converter) == -1 ? nullptr : converter};
}

std::optional<std::string> convert(const TextConverter& converter, std::string text) {
  std::string converted(text.size(), '\0');  // no character is longer than it is in UTF-8
  char* from = text.data();
  char* to = converted.data();
  size_t unread = text.size();
  size_t room = converted.size();
  if (iconv(converter.get(), &from, &unread, &to, &room) != 0) return std::nullopt;
  converted.resize(converted.size() - room);
  return converted;
}

}  // namespace

Outcome<Vocabulary> Vocabulary::create(Language language) {
  Vocabulary vocabulary;
  if (language == Language::English) return vocabulary;

  const TextConverter converter =
      openFromUtf8(language == Language::JapaneseEuc ? "EUC-JP" : "SHIFT_JIS");
  if (!converter) return kNotSupported;
  for (const LabelRow& row : kLabels) {
    std::optional<std::string> text = convert(converter, std::string{row.japanese});
    if (!text) return kNotSupported;
    vocabulary.japanese_.push_back(std::move(*text));
  }
  return vocabulary;
}

std::string_view Vocabulary::spell(const Label& label) const {
  if (!label.row || japanese_.empty()) return label.english;
  return japanese_[*label.row];
}

bool Vocabulary::isName(std::string_view name, const Label& label) const {
  if (name == spell(label)) return true;
  if (!name.ends_with(label.tag)) return false;
  name.remove_suffix(label.tag.size());
  return name == (label.taggedInEnglish ? label.english : spell(label));
}

}  // namespace qelm::sysparam
