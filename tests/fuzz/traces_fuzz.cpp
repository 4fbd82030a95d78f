// The trace decoder. An input is the kind, and then the trace file.
#include "core/bytes.h"
#include "fuzz/harness.h"
#include "ops/traces/decoder.h"
#include "support/furnish.h"
#include "support/temporary_root.h"

namespace qelm::fuzz {

constexpr int kKinds = 14;

std::vector<std::string> seeds() {
  sim::Image big = test::traceRing();
  sim::Image little = big;
  little.put(0, sim::Image::fromHex("00000000 03000000 60000000 01000000"));
  big.resize(36 * 64);  // the kind that is a table needs so much

  std::vector<std::string> all;
  for (int kind = 1; kind < kKinds; ++kind) {
    all.push_back(choice(kind).append(asText(little)));
    all.push_back(choice(kind).append(kBigEndianMark).append(asText(big)));
  }
  return all;
}

void run(Input input) {
  const auto kind = static_cast<int>(input.number() % kKinds);
  test::putFile("trace", input.rest());
  checked(Trace_file_generator("trace", "text", kind));
}

}  // namespace qelm::fuzz
