// What is measured against: a simulated DUAL KX440 filled to its limits, and installations for it.
#pragma once

#include <filesystem>

#include "sim/simulator.h"

namespace qelm::bench {

inline constexpr const char* kUnit = "full";

// Every option, drive, RAID group, logical unit, host group, host and LUN.
void fill(sim::Array& array);

// A starting root with so many registered units, in as many groups as may be. kUnit is the last.
void install(const std::filesystem::path& root, const sim::Simulator& simulator, int units);

// About 4 MB of microcode, as the working files that a download sends.
void putMicrocode(const std::filesystem::path& root);

}  // namespace qelm::bench
