/*
 * Compares the digests of five messages, from the empty one to a million characters, with known
 * values in upper-case hexadecimal.
 */
#include "core/sha256.h"

#include <gtest/gtest.h>

#include "core/numbers.h"

namespace qelm {
namespace {

// The published vectors, and the longest message whose padding fits its own block.
TEST(Sha256, GivesTheKnownDigests) {
  // With 55 characters, the marker byte and the 8-byte length fill one block of 64 exactly. The
  // 56-character message needs a second block, and the million characters fill 15625 blocks, so
  // their padding gets a block of its own.
  const std::pair<std::string, const char*> cases[] = {
      {"", "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
      {"abc", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1"},
      {std::string(1000000, 'a'),
       "CDC76E5C9914FB9281A1C7E284D73E67F1809A48A497200E046D39CCC7112CD0"},
      {std::string(55, 'a'), "9F4390F8D30C2DD92EC9F095B65E2B9AE9B0A925A5258E241C9F1E910F734318"},
  };
  for (const auto& [message, digest] : cases) EXPECT_EQ(hexText(sha256(asBytes(message))), digest);
}

}  // namespace
}  // namespace qelm
