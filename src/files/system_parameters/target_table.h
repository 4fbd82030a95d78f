// The lines below the heading "Target ID": the mode, and a table of what each port presents.
#pragma once

#include <qelm/target_id.h>

#include "core/files.h"
#include "files/line_reader.h"
#include "unit/unit.h"

namespace qelm::sysparam {

void printTargetTable(FileCreate& file, const Unit& unit, int ctl, const TargetId& targets);

// Replaces the mode and all tables, and stops before the first line that is no valid row.
// kParamTargetId, or the code of a failed read.
Result parseTargetTable(LineReader& lines, const Unit& unit, int ctl, TargetId& targets);

}  // namespace qelm::sysparam
