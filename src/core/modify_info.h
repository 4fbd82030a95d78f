// The key=value files under the installation root: "qelm.conf" and "modify".
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "core/result.h"

namespace qelm {

struct ModifyInfoConverter {
  // The key's value, 1 to size - 1 plain characters. kNoRoot, kCannotOpen, kNoSuchKey; kInvalidFile
  // for any other value, a key given twice, or a line of 1024 characters anywhere in the file.
  static Outcome<std::string> getModifyInfo(std::string_view file, std::string_view key,
                                            size_t size);

  // The display labels that "modify" has for the keys. A key or label that is no field name is left
  // out; any failed lookup but that of a missing key leaves none at all.
  static std::map<std::string, std::string> getLabels(std::span<const std::string> keys,
                                                      size_t size);
};

}  // namespace qelm
