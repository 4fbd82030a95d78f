// The imports of the configuration report and of the system parameter list.
#include "fuzz/import_target.h"

namespace qelm::fuzz {

std::vector<std::string> seeds() { return samplesOf(test::reportImports()); }

void run(Input input) { runImport(test::reportImports(), input); }

}  // namespace qelm::fuzz
