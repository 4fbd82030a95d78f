#include "fuzz/harness.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include <qelm/results.h>

#include "support/fake_clock.h"
#include "support/furnish.h"
#include "support/test_array.h"

namespace qelm::fuzz {
namespace {

using ProfileKey = std::tuple<std::string, bool, int>;
std::map<ProfileKey, std::unique_ptr<sim::Simulator>> arrays;

}  // namespace

std::string_view Input::bytes(size_t count) {
  const std::string_view taken = rest_.substr(0, count);
  rest_.remove_prefix(taken.size());
  return taken;
}

std::string_view Input::until(std::string_view separator) {
  const std::string_view taken = bytes(rest_.find(separator));
  bytes(separator.size());
  return taken;
}

unsigned Input::number(size_t width) {
  unsigned value = 0;
  for (const char byte : bytes(width)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

sim::Simulator& useArray(const sim::Profile& profile, void (*prepare)(sim::Array&)) {
  auto& array = arrays[{profile.revision, profile.dual, profile.deviceType}];
  if (!array) {
    array = std::make_unique<sim::Simulator>(profile);
    test::furnish(**array);
    if (prepare) prepare(**array);
  }
  (*array)->clearLog();
  (*array)->clearFaults();
  test::registerAlone(*array);
  return *array;
}

bool isSimulated(std::string_view address) {
  return std::ranges::any_of(arrays, [&](const auto& entry) {
    return entry.second->host(0) == address || entry.second->host(1) == address;
  });
}

void require(bool holds, const char* claim) {
  if (holds) return;
  std::fprintf(stderr, "Broken: %s\n", claim);
  std::abort();
}

KXResult checked(KXResult result) {
  require(result != QELM_E_OUT_OF_MEMORY, "nothing is thrown");
  return result;
}

}  // namespace qelm::fuzz

// The working directory changes here, so the paths on the command line must be absolute. A corpus
// directory that is the first argument receives the seeds.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  using namespace qelm;
  static const test::TemporaryRoot root;
  // A plain file in place of the log directory saves writing the logs. The variable overrides any
  // directory that a made-up "qelm.conf" names.
  test::putFile("log", "");
  ::setenv("QELM_LOG_DIR_PATH", "log", 1);

  if (*argc > 1 && std::filesystem::is_directory((*argv)[1])) {
    const std::filesystem::path corpus = (*argv)[1];
    int number = 0;
    for (const std::string& seed : fuzz::seeds()) {
      test::putFile(corpus / ("seed-" + std::to_string(number++)), seed);
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  qelm::fuzz::run(qelm::fuzz::Input{{data, size}});
  qelm::test::takePauses();
  return 0;
}
