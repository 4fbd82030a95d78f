// Comparing and editing reports.
#pragma once

#include <string>
#include <string_view>

namespace qelm::test {

// The report in a file, with every digit of its date line turned into a 0.
std::string reportIn(const std::string& path);

// Compares that with a file of tests/files/expected. To make or renew those files, run the tests
// with QELM_WRITE_EXPECTED set, and read the difference before committing it.
void expectReport(const std::string& path, const std::string& expectedName);

// The text with the first `from` replaced; the test fails when there is none.
std::string edited(std::string text, std::string_view from, std::string_view to);

}  // namespace qelm::test
