/*
 * Checks the alert bits made from page 0x39 and how the call fails. The same four bytes give
 * results that differ only in bit 0800 between the two models.
 */
#include <qelm/condition.h>

#include "support/test_array.h"

namespace qelm::test {
namespace {

TEST(AlertCheck, FindsTheControllerBitWhereTheModelKeepsIt) {
  for (const auto& [profile, expected] : {std::pair{kKX220Scsi, 0x49A3}, {kKX330Scsi, 0x41A3}}) {
    TestArray array{profile};
    array->page(0x39).image().put(2, sim::Image::fromHex("81 14 04 06"));
    int bits = -1;
    EXPECT_EQ(KX_AlertCheck(kUnit, 1, &bits), 0U);
    EXPECT_EQ(bits, expected);
    EXPECT_EQ(array->commands().back().controller, 1);
  }
}

TEST(AlertCheck, FailsAndLeavesNoStaleBitsWhenTheArrayCannotBeAsked) {
  TestArray array{{.dual = false}};
  int bits = -1;
  EXPECT_EQ(KX_AlertCheck(kUnit, 0, nullptr), 258U);
  for (const int ctl : {-1, 1}) EXPECT_EQ(KX_AlertCheck(kUnit, ctl, &bits), 259U);
  // A refused argument leaves the caller's value alone, while a failed read below sets it to 0.
  EXPECT_EQ(bits, -1);
  array->removePage(0x39);
  EXPECT_EQ(KX_AlertCheck(kUnit, 0, &bits), 0x01052400U);
  EXPECT_EQ(bits, 0);
}

}  // namespace
}  // namespace qelm::test
