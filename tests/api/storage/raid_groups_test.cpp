/*
 * Adds, expands, lists and deletes RAID groups on simulated arrays of several models, comparing
 * page 0x3A as it was sent with the state the array ends up in. The models differ in the length of
 * a group's entry, the code for RAID 0, the deletion flags and the number of groups, so many tests
 * loop over profiles. Some requests are refused by the library and others by the array, and the
 * return codes and command counts keep the two apart.
 */
#include <qelm/raid_groups.h>

#include "storage_array.h"

namespace qelm::test {
namespace {

using Groups = std::array<RaidGroup, QELM_MAX_RAID_GROUPS>;

Groups readGroups() {
  Groups groups;
  // Odd starting values make sure that the zeros expected of empty groups were written by the
  // call.
  groups.fill({.rgnum = -7, .width = -7, .lumaxcapa = 7});
  EXPECT_EQ(KX_GetRaidGroups(kUnit, groups.data()), 0U);
  return groups;
}

KXResult add(RaidGroup group) { return KX_RaidGroupAdd(kUnit, &group); }
KXResult expand(RaidGroup group) { return KX_RaidGroupExpand(kUnit, &group); }

TEST(RaidGroups, AreAddedExpandedAndDeletedOnEveryModel) {
  const struct {
    sim::Profile profile;
    // Entries start at byte 4 and take 8 bytes on a KX220 and 16 on the others: 4 + 2 * 8 = 20 and
    // 4 + 2 * 16 = 36.
    size_t entry;  // of group 2
    std::string raid0, deleteFlags;
  } models[] = {{kKX220Scsi, 20, "00", "C0"},
                {kKX330Scsi, 36, "80", "C0"},
                {kKX330Fibre, 36, "80", "E0"},
                {kKX440Fibre, 36, "80", "E0"}};
  for (const auto& [profile, entry, raid0, deleteFlags] : models) {
    SCOPED_TRACE(profile.revision);
    StorageArray array{profile};
    const auto isFree = [&](int port) { return array->family<sim::Drives>().isFree({1, port}); };

    ASSERT_EQ(add({2, QELM_RAID_0, 0, 1, 2, 1}), 0U);
    EXPECT_EQ(array.sent(0x3A, entry, 6), "80 " + raid0 + " 00 01 02 01");
    EXPECT_EQ(array.sent(0x3A, 3, 2), "00 00");
    EXPECT_FALSE(isFree(1));
    // The new group would take ports 1 and 2 of row 1, and port 1 already belongs to group 2.
    EXPECT_EQ(add({3, QELM_RAID_1, 1, 1, 2, 1}), kRefusedByArray);  // shares a drive

    // Only the width and depth count in an expansion. The level, port and row given here are wrong
    // on purpose, and the group keeps its own.
    ASSERT_EQ(expand({2, QELM_RAID_5, 3, 0, 4, 1}), 0U);
    EXPECT_EQ(array.sent(0x3A, entry, 6), "80 " + raid0 + " 00 01 04 01");
    const RaidGroup group = readGroups()[2];
    EXPECT_THAT(std::tie(group.rgnum, group.level, group.port, group.row, group.width, group.depth),
                FieldsAre(2, 0, 0, 1, 4, 1));

    ASSERT_EQ(KX_RaidGroupDelete(kUnit, 2), 0U);
    EXPECT_EQ(array.sent(0x3A, entry, 1), deleteFlags);
    EXPECT_EQ(readGroups()[2].width, 0);
    EXPECT_TRUE(isFree(1));
    EXPECT_EQ(KX_RaidGroupDelete(kUnit, 2), kRefusedByArray);
  }
}

TEST(RaidGroups, ReportTheirCapacitiesAsTheModelDoes) {
  {
    StorageArray array;
    // 0x400001 * 1024 is 2^32 + 1024, so the size comes back as a high word of 1 and a low word of
    // 1024, while the last field stops at UINT32_MAX.
    array.storage().addGroup(44, {.port = 2, .blocks = 0x400001ULL * 1024, .minimumCapacity = 300});
    EXPECT_THAT(readGroups()[44], FieldsAre(44, 5, 2, 0, 3, 1, 300, 0, 0, 1, 1024, UINT32_MAX));
  }
  {
    StorageArray array{{.revision = "0651/A"}};
    array.storage().addGroup(0, {.minimumCapacity = 300});
    // This revision reports 0 for the minimum, although the array has been given 300.
    EXPECT_EQ(readGroups()[0].minimum_capa, 0);
  }
  {
    StorageArray array{kKX330Fibre};
    const uint32_t lastLbas[] = {17171159, 34910226, 69843428, 140066231, 12345};
    for (int i = 0; i < 5; ++i) {
      array.storage().addGroup(i, {.row = i, .blocks = 0x90000000, .lastLba = lastLbas[i]});
    }
    array.storage().addGroup(19, {.row = 5, .lastLba = lastLbas[0], .capacityClass = 3});
    const Groups groups = readGroups();
    for (int i = 0; i < 4; ++i) {
      // The first four last addresses are recognised and turned into the flags 1, 2, 4 and 8, with
      // lastLBA left at 0. An unknown one such as 12345 is passed on as it is, with no flag.
      EXPECT_THAT(groups[i], FieldsAre(i, 5, 0, i, 3, 1, 0, 1 << i, 0, 0, 0x90000000, 0));
    }
    EXPECT_THAT(std::tie(groups[4].lastLBASet, groups[4].lastLBA), FieldsAre(0, 12345));
    // A class given by the array itself takes precedence: the address is one of the known ones,
    // yet it is reported unchanged beside class 3.
    EXPECT_THAT(std::tie(groups[19].lastLBASet, groups[19].lastLBA), FieldsAre(3, 17171159));
  }
  {
    StorageArray array{kKX220Scsi};  // its short entries must not borrow from the next group's
    array.storage().addGroup(0, {.level = 128, .capacityClass = 2});
    array.storage().addGroup(1, {.row = 1});
    const Groups groups = readGroups();
    // On this model level 128 is listed as it stands and not turned into 0.
    EXPECT_THAT(groups[0], FieldsAre(0, 128, 0, 0, 3, 1, 0, 2, 0, 0, 0, 0));
    EXPECT_EQ(groups[5].rgnum, 5);
    // Group 5 is the model's last and keeps its number even when empty; slots past it are zero
    // throughout.
    EXPECT_THAT(groups[6], FieldsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  }
}

TEST(RaidGroups, RefuseWhatCannotBeMeant) {
  StorageArray array;
  array.storage().addGroup(1, {});
  EXPECT_EQ(add({0, 5, 0, 1, 256, 1}), 258U);
  EXPECT_EQ(add({-1, 5, 0, 1, 3, 1}), 258U);
  EXPECT_EQ(expand({1, 256, 0, 0, 4, 1}), 258U);
  EXPECT_EQ(KX_RaidGroupDelete(kUnit, 257), 258U);
  EXPECT_TRUE(array->commands().empty());

  // From here on the values fit their fields, so the refusals may cost reads, but no change must
  // be sent.
  EXPECT_EQ(add({1, 5, 0, 1, 3, 1}), 258U);  // it exists
  EXPECT_EQ(add({0, 5, 0, 1, 0, 1}), 258U);
  EXPECT_EQ(expand({1, 5, 0, 0, 4, 0}), 258U);
  EXPECT_EQ(add({0, 5, 15, 1, 3, 1}), 258U);
  // Port 14 is the last one, as 15 is refused above, so a width of 3 would run off the end of the
  // row.
  EXPECT_EQ(add({0, 5, 14, 0, 3, 1}), 282U);
  EXPECT_EQ(array->changesSent(), 0U);
}

TEST(RaidGroups, AreLimitedByModelAndCabinet) {
  const std::pair<sim::Profile, int> limits[] = {{kKX220Scsi, 6},
                                                 {kKX330Fibre, 20},
                                                 {{.revision = "0559/A", .deviceType = 1}, 6},
                                                 {kKX440Fibre, 45},
                                                 {{.revision = "0653/A", .deviceType = 2}, 7}};
  for (const auto& [profile, limit] : limits) {
    StorageArray array{profile};
    EXPECT_EQ(add({limit, 5, 0, 0, 3, 1}), 258U) << limit;
    EXPECT_EQ(KX_RaidGroupDelete(kUnit, limit), 258U) << limit;
    EXPECT_EQ(array->changesSent(), 0U);
    // The highest allowed number must work, which pins the limit from both sides.
    EXPECT_EQ(add({limit - 1, 5, 0, 0, 3, 1}), 0U) << limit;
  }
}

TEST(RaidGroups, TakeTheirOwnLogicalUnitsWithThem) {
  // The init flag and group 0 when all are deleted; a KX440 is sent its capacities as they were.
  const std::pair<sim::Profile, std::string> models[] = {
      {kKX330Fibre, "80 00 00 00 00 00 00 00 00 08 59 3D B7 00 00 00 00"},
      {kKX440Fibre, "80 00 00 00 00 00 00 00 42 10 93 3B 70 00 04 24 CE"}};
  for (const auto& [profile, cleared] : models) {
    StorageArray array{profile};
    std::vector<int> deleted;
    array.storage().onLusDeleted([&](const std::set<int>& luns) {
      deleted.insert(deleted.end(), luns.begin(), luns.end());
    });
    array.storage().addLu(4, {.group = 0});
    array.storage().addLu(9, {.group = 1});

    EXPECT_EQ(KX_RaidGroupDelete(kUnit, 1), 0U);
    EXPECT_EQ(readLastLu(), 4);
    EXPECT_EQ(KX_RaidGroupAllDelete(kUnit), 0U);
    EXPECT_EQ(array.sent(0x3A, 3, 17), cleared);
    EXPECT_EQ(readGroups()[0].width, 0);
    // Deleting group 1 took only logical unit 9 with it; 4 went later, when all groups were
    // deleted.
    EXPECT_THAT(deleted, testing::ElementsAre(9, 4));
  }
}

TEST(SetRG20, DefinesEveryGroupOfTheModelInOneWrite) {
  for (const auto& [profile, count] : {std::pair{kKX220Scsi, 6}, {kKX330Fibre, 20}}) {
    StorageArray array{profile};
    array->family<sim::Drives>().fillRows(6);
    array.storage().addGroup(0, {.row = 5});
    Groups groups{};  // last group first; those beyond the model's stay empty
    // Each group gets one drive of its own, at port i % 4 and row i / 4. Group 0 ends up in slot
    // count - 1.
    for (int i = 0; i < count; ++i) groups[count - 1 - i] = {i, 0, i % 4, i / 4, 1, 1};

    // A width of 257 would shrink to 1 in one byte and look like a correct group.
    for (const int badWidth : {0, 257}) {
      Groups spoilt = groups;
      spoilt[count - 1].width = badWidth;
      EXPECT_EQ(KX_SetRG20(kUnit, spoilt.data()), 258U);
    }
    EXPECT_EQ(array->changesSent(), 0U);
    array->clearLog();

    ASSERT_EQ(KX_SetRG20(kUnit, groups.data()), 0U);
    EXPECT_EQ(array->commands().size(), 2U);
    // Group 0 is sent first although it came last in the caller's list, so entries are placed by
    // group number and not by slot.
    EXPECT_EQ(array.sent(0x3A, 4, 6), count == 6 ? "80 00 00 00 01 01" : "80 80 00 00 01 01");
    // The group 0 that stood in row 5 has been replaced and does not count as an extra one.
    EXPECT_EQ(std::ssize(array.storage().groups()), count);
  }
}

}  // namespace
}  // namespace qelm::test
