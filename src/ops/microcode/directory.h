// A directory of microcode files: a distribution disk, or the working directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "core/revision.h"

namespace qelm {

class MicrocodeDirectory {
 public:
  // On a disk, a file is also found under its name in lower case.
  static MicrocodeDirectory disk(std::string_view path) { return {std::string{path}, true}; }

  // "micro" under the root. For compatibility a missing root gives kInvalidArgument.
  static Outcome<MicrocodeDirectory> working();

  Result create() const;  // unless it exists; kNoWorkingDirectory

  // Whether the file is certainly not there; one that merely cannot be read is not lacking.
  bool lacks(std::string_view name) const;
  std::optional<int64_t> sizeOf(std::string_view name) const;

  // kCannotOpen, also for a read error.
  Outcome<std::string> read(std::string_view name, int64_t offset = 0,
                            size_t limit = SIZE_MAX) const;

  // From kRevisionFile; kCannotOpen, or kInvalidFile when it is too short.
  Outcome<Revision> getRevision() const;

  // Appends a file of `source` to one here; kCannotOpen or kFileIoError.
  Result fileConcat(const MicrocodeDirectory& source, std::string_view from,
                    std::string_view to) const;

  // Removes a file if it is there; kFileIoError.
  Result fileClear(std::string_view name) const;

 private:
  MicrocodeDirectory(std::string path, bool eitherCase)
      : path_(std::move(path)), eitherCase_(eitherCase) {}

  std::string pathOf(std::string_view name) const { return path_ + '/' + std::string{name}; }

  std::string path_;
  bool eitherCase_;
};

}  // namespace qelm
