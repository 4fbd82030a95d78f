// The key=value files under the installation root: "qelm.conf" and "modify".
#pragma once

#include <string>
#include <string_view>

#include "core/result.h"

namespace qelm {

struct ModifyInfoConverter {
  // The key's value, 1 to size - 1 plain characters. kNoRoot, kCannotOpen, kNoSuchKey; kInvalidFile
  // for any other value, a key given twice, or a line of 1024 characters anywhere in the file.
  static Outcome<std::string> getModifyInfo(std::string_view file, std::string_view key,
                                            size_t size);
};

}  // namespace qelm
