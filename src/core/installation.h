// The installation root, under which every file of the library's own lies.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "core/result.h"

namespace qelm {

inline constexpr std::string_view kConfigFile = "qelm.conf";
inline constexpr std::string_view kModifyFile = "modify";

// The root, or null: there is no default.
inline const char* getConfPath() { return std::getenv("QELM_ROOT_DIR_PATH"); }

// The path of a file under the root; kNoRoot without one.
inline Outcome<std::string> createFullName(std::string_view name) {
  const char* root = getConfPath();
  if (!root) return kNoRoot;
  return std::string{root}.append("/").append(name);
}

}  // namespace qelm
