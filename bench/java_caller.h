// A Java virtual machine inside this process, so that its calls can take turns with those from C.
#pragma once

#include "bench/comparison.h"

namespace qelm::bench {

// Starts the machine, once in a process. The work calls KX_GetAllInformation as Java code does,
// through the front end's class and the bridge.
Work gettingAllInformationFromJava(const char* unit);

}  // namespace qelm::bench
