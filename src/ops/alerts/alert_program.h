// The program that is run on an alert, kept in the file "Execap.cfg".
#pragma once

#include <qelm/alerts.h>

#include "core/result.h"

namespace qelm {

Outcome<ExProgramInfo> readAlertProgram();

// Refuses settings that would not read back as they are.
Result writeAlertProgram(const ExProgramInfo& program);

// Starts the command in the background.
Result executeAlertProgram(const ExProgramInfo& program);

}  // namespace qelm
