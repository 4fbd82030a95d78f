/*
 * Checks the small conversions between text and numbers: addresses, sizes in blocks, port numbers,
 * microcode revisions and names. Most cases sit at a limit, where a careless conversion would wrap
 * round or accept too much. Refused input shows as an empty optional, -1, false or kUnknownModel,
 * depending on the function.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include "core/ports.h"
#include "core/revision.h"
#include "core/sizes.h"
#include "core/text.h"

namespace qelm {
namespace {

TEST(Numbers, DottedAddresses) {
  EXPECT_EQ(dotNotationToAddress("192.168.0.1"), 0xC0A80001U);
  EXPECT_EQ(dotNotationToAddress("001.002.003.0004"), 0x01020304U);
  // The last entry is 2^32 + 1, which would pass as 1 if the part wrapped in 32 bits.
  for (const char* bad : {"", "1.2.3", "1.2.3.4.", "1.2.3.256", "1..2.3", " 1.2.3.4", "1.2.3.-4",
                          "1.2.3.4294967297"}) {
    EXPECT_FALSE(dotNotationToAddress(bad)) << bad;
  }
  EXPECT_EQ(addressToDotNotation(0xC0000201), "192.0.2.1");
}

TEST(Numbers, SizesNeverWrap) {
  // A block is 512 bytes, so 3M is 3 * 2048 = 6144 blocks. 2047G still fits in 32 bits, while
  // 2048G is exactly 2^32 blocks and is refused.
  const std::pair<const char*, std::optional<uint32_t>> cases[] = {
      {"0", 0},           {"10k", 20}, {"3M", 6144}, {"2047G", 4292870144},
      {"2048G", {}},      {"0G", {}},  {"12X", {}},  {"10KB", {}},
      {"4294967296", {}}, {"-1", {}},  {"", {}}};
  for (const auto& [text, blocks] : cases) EXPECT_EQ(__str2blocks(text), blocks) << text;
  EXPECT_EQ(__blockstosize(kMegabytes, 4095), 1U);
  EXPECT_FALSE(__blockstosize(kKilobytes, 0));
  EXPECT_FALSE(__sizetoblocks(4, 1));
}

TEST(Numbers, TheKX220SwapsItsMiddlePorts) {
  EXPECT_EQ(port_convert(1), 2);
  EXPECT_EQ(port_convert(4), -1);
  EXPECT_EQ(wz_port_convert(2, 0), 1);
  EXPECT_EQ(wz_port_convert(1, 3), 3);
  EXPECT_EQ(wz_port_convert(2, 3), -1);
}

TEST(Revision, ComparesWithoutItsModeFlags) {
  // An x in the pattern matches whatever digit stands there, so 3652 and x6x2 count as equal.
  EXPECT_EQ(Revision{"3652"}.versionCompare("x6x2"), 0);
  EXPECT_TRUE(Revision{"0651/M"}.isAtLeast("0404"));
  EXPECT_FALSE(Revision{"0651/M"}.isAtLeast("0602"));
  EXPECT_FALSE(Revision{"0651"}.isAtLeast("0651/A"));
  EXPECT_EQ(microToKXType("0651/M"), kKX440);
  EXPECT_EQ(microToKXType("0751"), kUnknownModel);
  EXPECT_EQ(microToKXType(""), kUnknownModel);
}

TEST(Text, NameChecks) {
  // Allows one to four characters with codes from 32 to 126, except the slash and the colon.
  const auto accepts = [](const char* name) { return checkChar(name, 1, 4, "/:", 32, 126); };
  EXPECT_TRUE(accepts("a b~"));
  for (const char* bad : {"", "abcde", "a/b", "a\tb", "\xA4\xA2"}) {
    EXPECT_FALSE(accepts(bad)) << bad;
  }
}

}  // namespace
}  // namespace qelm
