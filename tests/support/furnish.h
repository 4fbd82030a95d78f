// An array in use, for tests that want every reader to find something.
#pragma once

#include "sim/array.h"

namespace qelm::test {

// Switches the model's options on, and gives the array RAID groups, plain, integrated and paired
// logical units, hosts, an account, traces, a dump and a table of cache segments.
void furnish(sim::Array& array);

// A trace with three used slots, as a KX220 sends it: big-endian.
sim::Image traceRing();

}  // namespace qelm::test
