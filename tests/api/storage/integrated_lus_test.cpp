/*
 * Unites logical units on simulated arrays, lists the unions and separates them again, comparing
 * the request bytes with what is read back. The listing stays empty until option 7 is enabled,
 * although the union itself is already made. A second test writes the array's table by hand, to
 * see how a false member count is handled.
 */
#include <qelm/integrated_lus.h>

#include "storage_array.h"
#include "support/records.h"

namespace qelm::test {
namespace {

KXResult integrate(IntegrationLUSet request) { return KX_SetIntegrationLU(kUnit, &request); }

TEST(IntegratedLus, AreUnitedListedAndSeparated) {
  const struct {
    sim::Profile profile;
    int child;
    std::string request;
    int tooLarge;
  } models[] = {{kKX330Fibre, 63, "00 03 3F", 256},
                {kKX330With128Lus, 100, "00 03 64", 256},
                {kKX440Fibre, 511, "00 00 00 03 01 FF", 65536}};
  for (const auto& [profile, child, request, tooLarge] : models) {
    SCOPED_TRACE(profile.revision);
    StorageArray array{profile};
    for (const int lun : {3, 8, child}) array.storage().addLu(lun, {.capacity = 0x30000000});
    // 256 + 8 would shrink to 8 in the one-byte numbers of the smaller models, and 65536 + 8 in
    // the two-byte numbers of the KX440.
    EXPECT_EQ(integrate({0, 3, tooLarge + 8}), 258U);
    EXPECT_EQ(integrate({0, tooLarge + 3, 8}), 258U);
    EXPECT_EQ(array->changesSent(), 0U);

    ASSERT_EQ(integrate({0, 3, 8}), 0U);
    ASSERT_EQ(integrate({0, 3, child}), 0U);
    EXPECT_EQ(array.sent(0x3E22, 6, 6), request);
    EXPECT_EQ(readRecord(KX_IntegrationLUInfo)->unite_info[3].unite_info, 0);  // without the option

    array.enableOption(7);
    const auto info = readRecord(KX_IntegrationLUInfo);
    EXPECT_EQ(info->integration_lu, 1);
    const UniteLU& parent = info->unite_info[3];
    EXPECT_THAT(std::tie(parent.unite_info, parent.capacity, parent.child_lu_count),
                FieldsAre(1, 0x90000000, 2));
    EXPECT_THAT(std::span{parent.child_lun}.first(3), testing::ElementsAre(8, child, 0));
    EXPECT_EQ(info->unite_info[child].unite_info, 2);
    for (const int condition : {2, 3, 7, 4, 5}) {
      array.storage().lu(3).condition = condition;
      // Conditions 4 and 5 are passed on for a KX440 only; the other models report them as status
      // 0.
      const bool known = profile.model() == sim::KX440 || (condition != 4 && condition != 5);
      EXPECT_EQ(readRecord(KX_IntegrationLUInfo)->unite_info[3].status, known ? condition : 0);
    }

    ASSERT_EQ(integrate({1, 3, child}), 0U);
    EXPECT_EQ(readRecord(KX_IntegrationLUInfo)->unite_info[child].unite_info, 0);
  }
}

TEST(IntegratedLus, BoundTheArraysMemberCount) {
  StorageArray array;
  array.enableOption(7);
  sim::Image& table = array->page(0x3E82).image();
  for (const int lun : {1, 2}) table.put8(16 + 1056 * lun, 1);
  table.put16(44 + 1056, 0xFFFF);
  // The members start at 1104 and fill 1024 bytes, up to 2128, where the entry of logical unit 2
  // begins.
  table.fill(48 + 1056, 1024, 0x11);
  const auto info = readRecord(KX_IntegrationLUInfo);
  EXPECT_EQ(info->unite_info[1].child_lu_count, 511);
  EXPECT_EQ(info->unite_info[2].unite_info, 1);
  EXPECT_EQ(info->unite_info[2].child_lu_count, 0);
}

}  // namespace
}  // namespace qelm::test
