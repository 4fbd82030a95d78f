// The files that make up each model's microcode.
#pragma once

#include <span>
#include <string_view>

#include "core/revision.h"

namespace qelm {

inline constexpr std::string_view kManageFile = "MANAGE.DAT";  // made here, of other files
inline constexpr std::string_view kMainProgramFile = "MAINPRG.DAT";
inline constexpr std::string_view kRevisionFile = "PRGMAG.DAT";

struct MicrocodeSet {
  using Names = std::span<const std::string_view>;

  std::string_view startFile;  // lists the files of one disk

  // Between them, these two name every file that is taken from the disks.
  Names manageSources;  // joined in this order to kManageFile, which is sent first
  Names programs;       // sent after it, in this order

  std::string_view flashFile;  // the program that goes to the flash memory, if any
  int affixLength;             // of the header before each block

  bool isCopyFile(std::string_view name) const;
};

const MicrocodeSet& microcodeSetOf(Model model);

}  // namespace qelm
