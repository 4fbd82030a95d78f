// Joining the distribution disks of a microcode set in the working directory.
#pragma once

#include <string_view>

#include "core/result.h"
#include "core/revision.h"

namespace qelm {

// Copies the disk in the directory `fd`, which must be that number, and tells the next (0: none).
Result microFileConcat(Model model, std::string_view fd, int disk, int& next);

// Copies every disk. Their directories differ in the last two digits; `fd` is that of disk 1.
Result microFileConcatAll(Model model, std::string_view fd);

// Removes the working files of every model.
Result cancelMicroFileConcat();

}  // namespace qelm
