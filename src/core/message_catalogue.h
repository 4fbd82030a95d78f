// The texts of the result codes, from the installation's catalogues.
//
// A catalogue is a row of records: a big-endian 32-bit code, then a line of text. Code 0 ends it;
// code 0xFFFFFFFF has the text for every answer of an array that no earlier record names.
#pragma once

#include <string>

#include "core/result.h"

namespace qelm {

// kNoRoot; kCannotOpen, also for an unknown language; kInvalidFile when there is no text.
Outcome<std::string> getMessageText(int language, KXResult code);

}  // namespace qelm
