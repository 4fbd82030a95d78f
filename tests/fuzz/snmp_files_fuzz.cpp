// The two SNMP setting files that a caller names, copied into the array's page and back out. An
// input is the choice of an array and of the files given, and then their contents, with a separator
// between them. Each file must arrive in its own area alone, and come back up to its end mark.
#include <algorithm>

#include <qelm/snmp.h>

#include "fuzz/harness.h"
#include "support/temporary_root.h"
#include "support/test_array.h"

namespace qelm::fuzz {
namespace {

using test::kUnit;

constexpr std::string_view kSeparator = "\n--\n";

// Where each file lies in the page of every model that the simulator has; it has no KX110.
constexpr sim::PageKey kPage = 0x3E06;
constexpr struct {
  size_t offset;
  size_t length;
} kAreas[] = {{16, 4096}, {4112, 255}};

const sim::Profile kKX440{.revision = "0653/A"};
const sim::Profile kKX220{.revision = "4409/A", .dual = false};  // in SNMP mode

struct Case {
  const sim::Profile& profile;
  bool given[2];
};

const Case kCases[] = {{kKX440, {true, true}},
                       {kKX440, {true, false}},
                       {kKX440, {false, true}},
                       {kKX220, {true, true}},
                       {kKX220, {false, true}}};

// Settings of the agent as an administrator writes them, and a short second file. The library
// copies both without reading them.
constexpr std::string_view kSamples[] = {
    "# agent of array 7\n"
    "name       array-7\n"
    "location   room 3, rack 12\n"
    "contact    storage@example.invalid\n"
    "community  public  read\n"
    "community  admin   write  192.0.2.0/24\n"
    "notify     192.0.2.10  public\n"
    "notify     192.0.2.11  public\n",
    "192.0.2.10\n192.0.2.11\n198.51.100.0/24\n",
};

const char* const kInputs[] = {"in1", "in2"};
const char* const kOutputs[] = {"out1", "out2"};

// What reads back of an area: up to the first NUL or end-of-file mark.
std::string_view readBack(std::string_view file, size_t length) {
  const std::string_view stored = file.substr(0, length);
  return stored.substr(0, stored.find_first_of(std::string_view{"\0\x1A", 2}));
}

void check(const Case& given, const sim::Image& before, const sim::Image& sent,
           const std::string_view (&files)[2]) {
  sim::Image expected = before;
  expected[0] &= 0x3F;  // a write names the page alone
  for (size_t i = 0; i < 2; ++i) {
    if (!given.given[i]) continue;
    const auto [offset, length] = kAreas[i];
    const std::string_view file = files[i].substr(0, length);
    std::fill_n(expected.begin() + static_cast<ptrdiff_t>(offset), length, 0);
    std::ranges::copy(file, expected.begin() + static_cast<ptrdiff_t>(offset));
  }
  require(sent == expected, "each file fills its own area, and nothing else changes");
}

}  // namespace

std::vector<std::string> seeds() {
  std::vector<std::string> all;
  for (size_t i = 0; i < std::size(kCases); ++i) {
    all.push_back(choice(i) + std::string{kSamples[0]} + std::string{kSeparator} +
                  std::string{kSamples[1]});
  }
  return all;
}

void run(Input input) {
  const Case& given = input.oneOf(kCases);
  const std::string_view files[2] = {input.until(kSeparator), input.rest()};
  sim::Simulator& array = useArray(given.profile);
  const sim::Image before = array->page(kPage).image();
  for (size_t i = 0; i < 2; ++i) test::putFile(kInputs[i], files[i]);

  const auto nameOf = [&](const char* const(&names)[2], size_t i) {
    return given.given[i] ? names[i] : nullptr;
  };
  require(KX_SetSnmpConfig(kUnit, nameOf(kInputs, 0), nameOf(kInputs, 1)) == 0,
          "any file can be stored");
  check(given, before, array->lastWrite(kPage).body, files);

  require(KX_SnmpConfigOutput(kUnit, nameOf(kOutputs, 0), nameOf(kOutputs, 1)) == 0,
          "what was stored can be output");
  for (size_t i = 0; i < 2; ++i) {
    if (!given.given[i]) continue;
    require(test::contentOf(kOutputs[i]) == readBack(files[i], kAreas[i].length),
            "a file comes back up to its end mark");
    std::filesystem::remove(kOutputs[i]);
  }
}

}  // namespace qelm::fuzz
