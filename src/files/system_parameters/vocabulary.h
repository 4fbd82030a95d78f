// The labels in the language and the encoding of one list. Only they are ever converted: a file is
// compared with them byte by byte, and the array's own texts pass as they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "files/system_parameters/labels.h"

namespace qelm::sysparam {

enum class Language { English, JapaneseEuc, JapaneseShiftJis };

class Vocabulary {
 public:
  // kNotSupported when the C library cannot convert to the language's encoding.
  static Outcome<Vocabulary> create(Language language);

  std::string_view spell(const Label& label) const;

  // Whether a line's name is the label, alone or with its tag.
  bool isName(std::string_view name, const Label& label) const;

 private:
  std::vector<std::string> japanese_;  // by row; empty in English
};

}  // namespace qelm::sysparam
