#include "support/reports.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "core/text.h"
#include "support/temporary_root.h"

namespace qelm::test {

std::string reportIn(const std::string& path) {
  std::string report = contentOf(path);
  const size_t date = report.find("\nDate : ");
  if (date == std::string::npos) return report;
  for (size_t i = date + 1; i < report.size() && report[i] != '\n'; ++i) {
    if (isDigit(report[i])) report[i] = '0';
  }
  return report;
}

void expectReport(const std::string& path, const std::string& expectedName) {
  const std::string expected = QELM_TESTS_DIR "/files/expected/" + expectedName;
  if (std::getenv("QELM_WRITE_EXPECTED")) putFile(expected, reportIn(path));
  EXPECT_EQ(reportIn(path), contentOf(expected)) << expectedName;
}

std::string edited(std::string text, std::string_view from, std::string_view to) {
  const size_t at = text.find(from);
  if (at == std::string::npos) {
    ADD_FAILURE() << "the text lacks: " << from;
    return text;
  }
  return text.replace(at, from.size(), to);
}

}  // namespace qelm::test
