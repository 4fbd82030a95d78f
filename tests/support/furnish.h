// An array in use, for tests that want every reader to find something.
#pragma once

#include "sim/array.h"

namespace qelm::test {

// Switches the model's options on, and gives the array RAID groups, plain, integrated and paired
// logical units, hosts, an account, traces, a dump and a table of cache segments.
void furnish(sim::Array& array);

// A little-endian trace file with three used slots, as the trace decoder takes it.
sim::Image traceRing();

}  // namespace qelm::test
