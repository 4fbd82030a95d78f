// The installation root, under which every file of the library's own lies.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "core/files.h"
#include "core/memory.h"
#include "core/result.h"

namespace qelm {

inline constexpr std::string_view kConfigFile = "qelm.conf";
inline constexpr std::string_view kModifyFile = "modify";

// The root, or null: there is no default.
inline const char* getConfPath() { return std::getenv("QELM_ROOT_DIR_PATH"); }

// The path of a file under the root; kNoRoot without one, and when there is no memory for it.
inline Outcome<std::string> createFullName(std::string_view name) {
  const char* root = getConfPath();
  if (!root) return kNoRoot;
  try {
    std::string path{root};
    path.append("/").append(name);
    return path;
  } catch (const MemoryAllocationError&) {
    return kNoRoot;
  }
}

// The first `limit` bytes of a file under the root; kNoRoot, kCannotOpen, or `readError`.
inline Outcome<std::string> readInstallationFile(std::string_view name, Result readError,
                                                 size_t limit = SIZE_MAX) {
  const auto path = createFullName(name);
  if (!path) return path;
  auto content = readFile(*path, limit);
  if (content.error() == kFileIoError) return readError;
  return content;
}

}  // namespace qelm
