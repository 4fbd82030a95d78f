// What the fuzz targets share. Each defines `seeds` and `run`, which work in a temporary
// installation root and with the tests' clock.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <qelm/base.h>

#include "sim/simulator.h"

namespace qelm::fuzz {

// The bytes that the fuzzer made up, taken from the front. Behind their end come zeros.
class Input {
 public:
  explicit Input(std::string_view bytes) : rest_(bytes) {}

  bool empty() const { return rest_.empty(); }
  std::string_view rest() const { return rest_; }

  std::string_view bytes(size_t count);
  std::string_view until(std::string_view separator);  // which is dropped
  unsigned number(size_t width = 1);                   // big-endian

  const auto& oneOf(const auto& choices) { return choices[number() % std::size(choices)]; }

 private:
  std::string_view rest_;
};

// The inputs from which the search starts.
std::vector<std::string> seeds();

void run(Input input);

// The byte that makes `oneOf` or `number` give this.
inline std::string choice(size_t index) { return std::string(1, static_cast<char>(index)); }

// Makes a furnished array of the profile the registered unit. A new one costs more than most
// calls, so it is kept, with what imports have written to it; `prepare` sees it once.
sim::Simulator& useArray(const sim::Profile& profile, void (*prepare)(sim::Array&) = nullptr);

// Whether that function has an array at the address.
bool isSimulated(std::string_view address);

// Ends the run with a finding unless the claim holds.
void require(bool holds, const char* claim);

// Passes a call's result on. Any refusal will do, but not "out of memory": that is what the library
// makes of every exception, and no input is a reason for one.
KXResult checked(KXResult result);

}  // namespace qelm::fuzz
