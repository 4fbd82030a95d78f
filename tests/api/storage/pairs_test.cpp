/*
 * Writes pairs of logical units and lists them, then lists mirrored logical units, on arrays with
 * different options enabled. What a listing returns depends on those options, so they are switched
 * on step by step between reads. State that the library is not asked to create is put straight
 * into the simulated storage.
 */
#include <qelm/pairs.h>

#include "storage_array.h"
#include "support/records.h"

namespace qelm::test {
namespace {

KXResult couple(CouplingLU pair) { return KX_SetCouplingLU(kUnit, &pair); }

TEST(Pairs, AreWrittenAndReadBack) {
  for (const auto& profile : {kKX330Fibre, kKX330With128Lus, kKX440Fibre}) {
    SCOPED_TRACE(profile.revision);
    StorageArray array{profile};
    array.storage().acceptPairEdits();
    // 263 is 256 + 7 and would pass for 7 in one byte; the KX440 refuses it as well.
    EXPECT_EQ(couple({5, 6, 2, 263}), 258U);
    EXPECT_EQ(couple({5, 6, -1, 7}), 258U);
    EXPECT_EQ(KX_SetCouplingLU("other", nullptr), 258U);
    EXPECT_TRUE(array->commands().empty());

    ASSERT_EQ(couple({5, 6, 2, 7}), 0U);
    // The entry of logical unit n starts at 8 + 16 * n, so 2 is at 40 and 7 is at 120, each naming
    // the other in its third byte.
    EXPECT_EQ(array.sent(0x3E06, 40, 3) + " " + array.sent(0x3E06, 120, 3), "05 00 07 06 01 02");
    array.enableOption(8);
    EXPECT_EQ(readRecord(KX_GetCouplingInfo)->coupling_num, profile.model() == sim::KX440 ? 0 : 1);

    array.enableOption(9);
    const int last = array.storage().maxLus() - 1;
    array.storage().pairs[last] = {3, false, last - 1};
    const auto info = readRecord(KX_GetCouplingInfo);
    EXPECT_THAT(std::tie(info->plov_lite, info->coupling_num), FieldsAre(1, 2));
    EXPECT_THAT(info->coupling[0], FieldsAre(5, 6, 2, 7));
    EXPECT_THAT(info->coupling[1], FieldsAre(3, 0, last, last - 1));

    ASSERT_EQ(couple({0, 6, 2, 7}), 0U);
    // Giving 0 for the first logical unit clears its partner too, whatever value was asked for it.
    EXPECT_EQ(array.sent(0x3E06, 120, 3), "00 01 02");
  }
}

TEST(Mirrors, AreListedAsFarAsTheRecordHoldsThem) {
  StorageArray array;
  auto info = readRecord(KX_GetPairLuInfo);
  EXPECT_THAT(std::tie(info->option, info->pair_count, info->mirror_enable_count),
              FieldsAre(0, 0, 0));
  EXPECT_THAT(info->lu[255].m_info[13], FieldsAre(-1, 0));

  array.enableOption(11);
  array.storage().mirrorsPerLu = 22;
  for (int lun = 1; lun <= 300; ++lun) array.storage().mirrored[lun];
  for (int i = 0; i < 22; ++i) array.storage().mirrored[1].mirrors.push_back({400 + i, 20 + i});
  info = readRecord(KX_GetPairLuInfo);
  // The record takes 14 mirrors for a logical unit, so the 22 set up here are cut, and the count
  // of 300 stops at 255.
  EXPECT_THAT(std::tie(info->option, info->pair_count, info->mirror_enable_count),
              FieldsAre(1, 255, 14));
  EXPECT_THAT(info->lu[0].m_info[13], FieldsAre(413, 33));
  EXPECT_EQ(info->lu[1].primary_lu, 2);
  EXPECT_THAT(info->lu[1].m_info[0], FieldsAre(-1, 0));
  EXPECT_EQ(info->lu[255].primary_lu, 256);
}

}  // namespace
}  // namespace qelm::test
