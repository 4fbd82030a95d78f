// Every import, each with the arrays that serve it and a file that it accepts.
#pragma once

#include <functional>
#include <vector>

#include <qelm/base.h>

#include "sim/array.h"

namespace qelm::test {

inline constexpr const char* kImportFile = "import.txt";

// Both functions work on kImportFile and kUnit, which is a furnished array of the profile.
struct Import {
  const char* name;
  sim::Profile profile;
  std::function<KXResult()> putSample;
  std::function<KXResult()> run;
};

// The imports of the configuration report and of the system parameter list.
std::vector<Import> reportImports();

// Those of the files about hosts: target IDs, permissions, and a KX440's configuration.
std::vector<Import> hostImports();

}  // namespace qelm::test
