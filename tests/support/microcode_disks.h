// Microcode distribution disks, as directories in the working directory.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sim/array.h"

namespace qelm::test {

using Files = std::vector<std::pair<std::string, std::string>>;  // name and content

// The disk "d" + number, whose start file lists its files.
void putDisk(const std::string& number, const std::string& next, const Files& files,
             const std::string& startFile = "START220.DAT");

// A small, whole set for the array on the disks "d01" and "d02".
void putDisksFor(const sim::Profile& profile);

}  // namespace qelm::test
