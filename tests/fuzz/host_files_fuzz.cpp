// The imports of target IDs, of host permissions, and of a KX440's configuration.
#include "fuzz/import_target.h"

namespace qelm::fuzz {

std::vector<std::string> seeds() { return samplesOf(test::hostImports()); }

void run(Input input) { runImport(test::hostImports(), input); }

}  // namespace qelm::fuzz
