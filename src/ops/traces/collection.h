// Collecting a controller's traces.
#pragma once

#include <string>

#include <qelm/traces.h>

#include "core/result.h"
#include "unit/unit.h"

namespace qelm {

struct TraceId {
  int area;
  int kind;
  int ctl;  // whose trace it is, whichever controller delivers it
};

Result createTraceFile(Unit& unit, const TraceId& trace, const std::string& path);

// Fills a cleared record, once all three traces have arrived.
Result getWebTrace(Unit& unit, WebTrace& record);

// Collects and decodes a KX220's trace through two files in the process's working directory. The
// unit has not been contacted yet, and is not for a kind that has no text form.
Outcome<std::string> getTraceText(Unit& unit, const TraceId& trace);

}  // namespace qelm
