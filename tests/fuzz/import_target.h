// The body of a target for imports. An input is the choice of an import, and then its file.
#pragma once

#include "fuzz/harness.h"
#include "support/imports.h"
#include "support/temporary_root.h"

namespace qelm::fuzz {

inline std::vector<std::string> samplesOf(const std::vector<test::Import>& imports) {
  std::vector<std::string> samples;
  for (const test::Import& import : imports) {
    useArray(import.profile);
    require(import.putSample() == 0 && import.run() == 0, "the sample can be imported");
    samples.push_back(choice(samples.size()) + test::contentOf(test::kImportFile));
  }
  return samples;
}

inline void runImport(const std::vector<test::Import>& imports, Input input) {
  const test::Import& import = input.oneOf(imports);
  useArray(import.profile);
  test::putFile(test::kImportFile, input.rest());
  checked(import.run());
}

}  // namespace qelm::fuzz
