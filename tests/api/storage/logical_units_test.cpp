/*
 * Takes logical units through creation, growth, changes of controller and staging, deletion and
 * reallocation on a simulated array. A typical test puts state into the array directly, calls the
 * library, then compares the bytes sent and what reading back gives. The return codes tell where a
 * request stopped: 258 for refused arguments, 769 for a logical unit that is not there and 279 for
 * a function the array does not serve. The command log lasts as long as the array, so it is
 * cleared where a later count must start from zero.
 */
#include <qelm/raid_groups.h>

#include "ops/storage/table_edits.h"
#include "sim/families/host_access.h"
#include "storage_array.h"

namespace qelm::test {
namespace {

KXResult add(LogicalUnit lu) { return KX_LogicalUnitAdd(kUnit, &lu); }

std::vector<LogicalUnit> readLus() {
  // The 77s show which fields a listing leaves alone, since they could not be told from a reported
  // 0 otherwise.
  std::vector<LogicalUnit> lus(QELM_MAX_LUS, {.raid_level = 77, .rg_last_lu = 77});
  EXPECT_EQ(KX_GetLogicalUnit(kUnit, lus.data()), 0U);
  return lus;
}

TEST(LogicalUnits, LiveTheirWholeLifeOnEveryModel) {
  const std::pair<sim::Profile, int> models[] = {{kKX220Scsi, 1},
                                                 {kKX330Scsi, 1},
                                                 {kKX330Fibre, 63},
                                                 {kKX330With128Lus, 127},
                                                 {kKX440Fibre, 300}};
  for (const auto& [profile, lun] : models) {
    SCOPED_TRACE(profile.revision);
    StorageArray array{profile};
    array.storage().addLu(0);
    array.storage().addGroup(3, {.row = 1});
    const auto request = [&, number = lun] {
      EXPECT_EQ(array->lastWrite(0x31).lun, number);
      return array.sent(0x31, 2, 12);
    };

    // Controller 5 is out of range and comes back as 1 in the caller's own record.
    LogicalUnit lu{
        .luNumber = lun, .rgNumber = 3, .staging = 512, .capacity = 2048000, .defaultCTL = 5};
    ASSERT_EQ(KX_LogicalUnitAdd(kUnit, &lu), 0U);
    EXPECT_EQ(lu.defaultCTL, 1);
    // Group 3 is the third byte; the capacity 2048000 is 00 1F 40 00 and the staging size 512 is
    // 02 00 at the end.
    EXPECT_EQ(request(), "81 00 03 00 00 00 00 1F 40 00 02 00");
    EXPECT_EQ(array->commands(Op::ModeSelect).back().data.hex(9, 3), "00 02 00");
    EXPECT_EQ(readLu(lun).status, QELM_LU_UNFORMATTED);
    EXPECT_EQ(readLastLu(), lun);

    ASSERT_EQ(KX_LogicalUnitExpand(kUnit, lun, 4096000), 0U);
    EXPECT_EQ(request(), "91 40 03 00 00 00 00 3E 80 00 02 00");
    ASSERT_EQ(KX_LogicalUnitChangeCtl(kUnit, lun), 0U);
    // A change of controller or staging sends zeros for the capacity, so the 4096000 read back
    // below shows that the array kept its own.
    EXPECT_EQ(request(), "18 00 03 00 00 00 00 00 00 00 00 00");
    ASSERT_EQ(KX_LogicalUnitChangeStaging(kUnit, lun, 256), 0U);
    EXPECT_EQ(request(), "00 00 03 00 00 00 00 00 00 00 01 00");
    lu = readLu(lun);
    EXPECT_THAT(std::tie(lu.luNumber, lu.capacity, lu.defaultCTL, lu.staging),
                FieldsAre(lun, 4096000, 0, 256));
    ASSERT_EQ(KX_LogicalUnitChangeCtl(kUnit, lun), 0U);
    EXPECT_EQ(readLu(lun).defaultCTL, 1);

    // Deletion takes no number: it removes the last logical unit, first this one and then 0, and
    // with none left it answers 769.
    ASSERT_EQ(KX_LogicalUnitDelete(kUnit), 0U);
    EXPECT_EQ(request(), "91 20 03 00 00 00 00 3E 80 00 01 00");
    EXPECT_EQ(readLastLu(), 0);
    ASSERT_EQ(KX_LogicalUnitDelete(kUnit), 0U);
    EXPECT_EQ(readLastLu(), -1);

    array->clearLog();
    const int limit = array.storage().maxLus();
    EXPECT_EQ(KX_LogicalUnitDelete(kUnit), 769U);
    // A number in range but unused gives 769, while one past the model's end or below zero gives
    // 258.
    for (const auto& [number, rc] : {std::pair{lun, 769U}, {limit, 258U}, {-1, 258U}}) {
      EXPECT_EQ(KX_GetLogicalUnit1(kUnit, number, &lu), rc);
      EXPECT_EQ(KX_LogicalUnitExpand(kUnit, number, 1), rc);
      EXPECT_EQ(KX_LogicalUnitChangeCtl(kUnit, number), rc);
      EXPECT_EQ(KX_LogicalUnitChangeStaging(kUnit, number, 1), rc);
    }
    EXPECT_EQ(add({.luNumber = limit}), 258U);
    EXPECT_EQ(array->changesSent(), 0U);
  }
}

TEST(LogicalUnits, AreNumberedInOrderByOldMicrocode) {
  for (const auto& profile : {kKX220Scsi, kKX330Scsi, kKX330Fibre}) {
    const bool old = profile.revision != kKX330Fibre.revision;
    StorageArray array{profile};
    array.storage().addGroup(0, {.blocks = 1000});
    ASSERT_EQ(add({.luNumber = 0, .capacity = 100}), 0U);
    EXPECT_EQ(array.sent(0x31, 3, 1), old ? "80" : "00");
    // Old microcode needs the next number in order, and a wrong one gives 258. The newer array
    // takes 2 before 1 and turns down a repeated number itself.
    EXPECT_EQ(add({.luNumber = 0, .capacity = 100}), old ? 258U : kRefusedByArray);
    EXPECT_EQ(add({.luNumber = 2, .capacity = 100}), old ? 258U : 0U);
    ASSERT_EQ(add({.luNumber = 1, .capacity = 0}), 0U);
    // Capacity 0 asks for all that is left of the 1000 blocks: 900 after one logical unit of 100,
    // or 800 where number 2 has taken 100 as well.
    EXPECT_EQ(readLu(1).capacity, old ? 900U : 800U);
  }
}

TEST(LogicalUnits, AreCheckedBeforeTheArrayIsAsked) {
  StorageArray array{kKX330Fibre};
  // Cut to the width of their fields, 256 would turn into group 0 and 65536 into staging 0.
  EXPECT_EQ(add({.rgNumber = 256}), 258U);
  EXPECT_EQ(add({.staging = 65536}), 258U);
  EXPECT_EQ(add({.luNumber = 300}), 258U);
  EXPECT_EQ(KX_LogicalUnitChangeStaging(kUnit, 0, -1), 258U);
  EXPECT_EQ(KX_LogicalUnitInvalid(kUnit, 512), 258U);
  EXPECT_EQ(KX_LogicalUnitRestore(kUnit, 5), 279U);
  EXPECT_TRUE(array->commands().empty());
}

TEST(LogicalUnits, AreListedFromATableWithGaps) {
  for (const auto& [profile, last] :
       {std::pair{kKX330Fibre, 63}, {kKX330With128Lus, 127}, {kKX440Fibre, 511}}) {
    StorageArray array{profile};
    array.storage().addGroup(2, {.level = 128});
    array.storage().addLu(0, {.group = 2});
    array.storage().addLu(last, {2, 0x80000001, 0xFFFE, 0, 1, Storage::kDetached, 4});
    const auto lus = readLus();
    // The group's level 128 is RAID 0 in the array's table and is listed as 0.
    EXPECT_THAT(lus[0], FieldsAre(0, 2, 0, 512, 2048000, 0, 0, 0, 0, 1, 0));
    // An empty slot holds zeros and status 1 but not its own number, so a caller has to go by the
    // index.
    EXPECT_THAT(lus[1], FieldsAre(0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0));
    EXPECT_THAT(lus[last], FieldsAre(last, 2, 0, 0xFFFE, 0x80000001, 0, 1, 7, 0, 4, 1));
  }
}

TEST(LogicalUnits, AreListedFromAnOldTableAsFarAsItCounts) {
  StorageArray array{kKX330Scsi};
  for (int lun = 0; lun < 3; ++lun) array.storage().addLu(lun, {.valid = 0});
  int count = 2;
  // The hook holds count by reference, so the later change to 255 shows in the next read.
  array->page(0x3E16).onRead([&](const sim::Command&, sim::Image& body) { body.put8(8, count); });
  // Logical unit 2 is in the table but lies past the count of 2, so it is listed as undefined and
  // 1 is the last.
  EXPECT_EQ(readLus()[2].status, 1);
  EXPECT_EQ(readLastLu(), 1);

  count = 255;  // more than the table holds
  EXPECT_THAT(readLus()[2], FieldsAre(2, 0, 5, 512, 2048000, 0, 0, 0, 0, 1, 0));
  EXPECT_EQ(readLus()[64].status, 1);
}

TEST(LogicalUnits, AreListedOneByOneOnAKX220) {
  StorageArray array{kKX220Scsi};
  array.storage().addLu(0);
  array.storage().addLu(1, {1, 4096, 64, 1, 0, Storage::kRegressed});
  auto lus = readLus();
  // The RAID level and the last field are not filled in on this model, so the caller's 77s stay.
  EXPECT_THAT(lus[1], FieldsAre(1, 1, 77, 64, 4096, 1, 0, 3, 512, 1, 77));
  // The slot that ends the list is cleared whole and numbered; the one after it keeps its 77s.
  EXPECT_THAT(lus[2], FieldsAre(2, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0));
  EXPECT_THAT(lus[3], FieldsAre(0, 0, 77, 0, 0, 0, 0, 1, 0, 0, 77));

  // A failed read must not pass for the end of the list, or the wrong LU would be the last.
  const sim::Fault secondRead{.page = 0x37, .skip = 1, .status = sim::check(4, 0x4400)};
  array->inject(secondRead);
  EXPECT_EQ(KX_GetLogicalUnit(kUnit, lus.data()), 0x01044400U);
  array->inject(secondRead);
  EXPECT_EQ(KX_LogicalUnitDelete(kUnit), 0x01044400U);
  EXPECT_EQ(array->changesSent(), 0U);
}

TEST(LogicalUnits, AreAllDeletedWhileTheirGroupsStay) {
  for (const auto& [profile, stride] : {std::pair{kKX220Scsi, 8}, {kKX330Fibre, 16}}) {
    StorageArray array{profile};
    array.storage().addGroup(1, {.row = 1, .blocks = 0x90000000});
    array.storage().addLu(0, {.group = 1, .capacity = 0});
    ASSERT_EQ(KX_LogicalUnitDeleteAll(kUnit), 0U);
    EXPECT_EQ(array.sent(0x3A, 3, 2), "80 00");
    // Group 1 lies one stride after group 0, which starts at byte 4: at 12 on a KX220 and at 20 on
    // a KX330. Its definition is sent along with the flag, so the group survives.
    EXPECT_EQ(array.sent(0x3A, 4 + stride, 6), "80 05 00 01 03 01");
    EXPECT_EQ(readLastLu(), -1);
    EXPECT_EQ(array.storage().freeBlocks(1), 0x90000000U);
  }
  StorageArray array;
  EXPECT_EQ(KX_LogicalUnitDeleteAll(kUnit), 279U);
  EXPECT_TRUE(array->commands().empty());
}

TEST(Reallocation, InvalidatesRestoresAndRenumbers) {
  StorageArray array;
  array.storage().addLu(300, {.group = 1});
  ASSERT_EQ(KX_LogicalUnitInvalid(kUnit, 300), 0U);
  EXPECT_EQ(array.sent(0x3E36, 7, 9), "00 01 2C 00 00 00 00 00 00");
  EXPECT_EQ(readLu(300).lu_valid, 4);
  ASSERT_EQ(KX_LogicalUnitRestore(kUnit, 300), 0U);
  EXPECT_EQ(readLu(300).lu_valid, 1);

  array->clearLog();
  // 65836 is 65536 + 300 and 65538 is 65536 + 2, so in two bytes both would pass for ordinary
  // numbers. Of the negative new numbers, -1 gets as far as the array, as the next request shows,
  // but -2 does not.
  for (const LUReallocInfo cut : {LUReallocInfo{65836, 1, 2}, {300, 1, 65538}, {300, 1, -2}}) {
    EXPECT_EQ(KX_LogicalUnitRealloc(kUnit, &cut), 258U);
  }
  EXPECT_EQ(array->changesSent(), 0U);

  LUReallocInfo request{300, 0x10000, -1};
  EXPECT_EQ(KX_LogicalUnitRealloc(kUnit, &request), kRefusedByArray);
  // 300 goes out as 01 2C, the capacity as 00 01 00 00 and -1 as FF FF.
  EXPECT_EQ(array.sent(0x3E36, 7, 9), "01 01 2C 00 01 00 00 FF FF");
  auto& hosts = array->family<sim::HostAccess>();
  hosts.map(0, 0, 0, 0, 300);
  request.newlun = 258;
  ASSERT_EQ(KX_LogicalUnitRealloc(kUnit, &request), 0U);
  EXPECT_THAT(readLu(258), FieldsAre(258, 1, 5, 512, 0x10000, 0, 0, 2, 0, 1, 1));
  EXPECT_EQ(readLastLu(), 258);
  // The host's mapping of 300 is dropped, not carried over to 258.
  EXPECT_EQ(hosts.group(0, 0, 0).lus[0], sim::HostAccess::kNotMapped);
}

TEST(SetLogicalUnit64, WritesATableWithoutReadingOne) {
  std::vector<LogicalUnit> lus(64, {.status = QELM_LU_UNDEFINED});
  // The bytes within the capacity and within the staging size all differ, so a wrong byte order
  // would show.
  lus[63] = {63, 2, 0, 0x0102, 0x03040506, 0, 1, 3, 512, 4, 1};
  {
    StorageArray array{kKX330Fibre};
    array.storage().addLu(0, {.group = 2});
    // In one byte 256 would become 0, and 258 would become group 2, which exists.
    for (const LogicalUnit cut : {LogicalUnit{.luNumber = 256, .rgNumber = 2}, {.rgNumber = 258}}) {
      lus[0] = cut;
      EXPECT_EQ(KX_SetLogicalUnit64(kUnit, lus.data()), 258U);
    }
    lus[0].status = QELM_LU_UNDEFINED;  // so its numbers do not matter
    ASSERT_EQ(KX_SetLogicalUnit64(kUnit, lus.data()), 0U);
    ASSERT_EQ(array->commands().size(), 1U);
    EXPECT_EQ(array->commands()[0].data.size(), 8224U);
    EXPECT_EQ(array.sent(0x3E16, 0, 10), "3E 20 0D 16 00 00 00 00 40 00");
    // Entry 63 starts at 16 + 128 * 63 = 8080 and ends here with the capacity and the staging
    // size, high byte first.
    EXPECT_EQ(array.sent(0x3E16, 16 + 128 * 63, 14), "3F 10 03 02 00 04 01 00 03 04 05 06 01 02");
    // The array had a logical unit 0 before; writing the table with that slot undefined has
    // removed it.
    EXPECT_EQ(readLus()[0].status, 1);
    EXPECT_EQ(readLu(63).capacity, 0x03040506U);
  }
  StorageArray array;
  const RaidGroup groups[QELM_MAX_RAID_GROUPS]{};
  EXPECT_EQ(KX_SetLogicalUnit64(kUnit, lus.data()), 279U);
  EXPECT_EQ(KX_SetRG20(kUnit, groups), 279U);
  EXPECT_EQ(KX_SetLogicalUnit64(nullptr, lus.data()), 4U);
  EXPECT_EQ(KX_SetLogicalUnit64("other", nullptr), 258U);
  EXPECT_EQ(KX_SetRG20("other", nullptr), 258U);
}

TEST(SetPG37, WritesPage37OrEditsTheTable) {
  {
    StorageArray array{kKX220Scsi};
    array.storage().addLu(3);
    Unit unit{array.record()};
    EXPECT_EQ(setPG37(unit, 3, 7), 0U);
    EXPECT_EQ(array.sent(0x37, 0, 3), "37 EE 07");
    EXPECT_EQ(readLu(3).status, 7);
    // 259 is 256 + 3 and would hit logical unit 3 in a single byte.
    EXPECT_EQ(setPG37(unit, 259, 1), 258U);
  }
  StorageArray array{kKX330With128Lus};
  array.storage().addLu(0);
  array.storage().addLu(1);
  Unit unit{array.record()};
  ASSERT_EQ(unit.initializeController(0), 0U);
  const auto edit = [&](int lun, int mode) {  // count and last LU, then the condition of LU 100
    EXPECT_EQ(setPG37(unit, lun, mode), 0U);
    // Entry 100 starts at 16 + 128 * 100, and its condition is the third byte.
    return array.sent(0x3E2F, 8, 2) + " " + array.sent(0x3E2F, 18 + 128 * 100, 1);
  };
  // Mode 3 is stored as condition 2, with 0x64 = 100 as the last number. The count changes from
  // 101 here to 3 below, as many as 0, 1 and 100 make.
  EXPECT_EQ(edit(100, 3), "65 64 02");
  EXPECT_EQ(edit(100, kMarkNormal), "03 64 00");
  array->page(0x3E2F).onRead([](const sim::Command&, sim::Image& body) { body.put8(9, 200); });
  // The 0 passed in plays no part: it is 100 that goes, which leaves two logical units with 1 as
  // the last.
  EXPECT_EQ(edit(0, kUndefineLast), "02 01 01");  // although the array names one beyond its table
  EXPECT_EQ(edit(0, kUndefineAll), "00 00 01");
  EXPECT_EQ(readLastLu(), -1);
  EXPECT_EQ(setPG37(unit, 0, kUndefineLast), 769U);
}

}  // namespace
}  // namespace qelm::test
