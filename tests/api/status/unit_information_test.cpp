/*
 * Checks the calls that describe a unit: its cabinet and limits, the condition of one controller,
 * its names, and the conversion of block counts to sizes. The tests plant values in the simulated
 * pages and compare the returned records, or change the names and look at the bytes sent. Refused
 * calls are checked for their result code and, where it matters, for sending no command.
 */
#include <array>
#include <cstring>

#include <qelm/condition.h>
#include <qelm/unit_information.h>

#include "sim/families/drives.h"
#include "sim/families/identity.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

// The members of a record of ints, without the zeros at its end.
std::vector<int> membersOf(const auto& record) {
  // The record must consist of ints without padding, as its bytes are copied over whole. An empty
  // list stands for a record of zeros.
  std::vector<int> members(sizeof record / sizeof(int));
  std::memcpy(members.data(), &record, sizeof record);
  while (!members.empty() && members.back() == 0) members.pop_back();
  return members;
}

TEST(UnitInformation, DescribesEveryCabinet) {
  const struct {
    sim::Profile profile;
    std::vector<int> base, limits, parts;
  } cases[] = {
      {{"0409/A", true, 3}, {1, 3, 0, 0, 123}, {}, {}},
      {{"0459/A", false, 2}, {1, 0, 1, 0, 123}, {}, {}},
      {{"0508/A", true, 3},
       {2, 0, 0, 0, 27},
       {7, 20, 64, 128},
       {0xFF7, 4, 20, 1, 0, 1, 2, 10, 10, 5, 20, 4, 1}},
      {{"3559/A", true, 0},
       {2, 0, 1, 0, 27},
       {7, 20, 128, 128},
       {0xFF7, 4, 20, 1, 0, 1, 2, 10, 10, 5, 20, 4, 2}},
      {{"0559/A", true, 1},
       {2, 1, 1, 0, 27},
       {7, 6, 64, 128},
       {0xFF7, 4, 2, 2, 0, 1, 2, 12, 1, 5, 2, 2, 1}},
      {{"0653/A", true, 0},
       {3, 0, 1, 0, 27},
       {0x77, 45, 512, 128, 0, 128},
       {0xFFF7, 2, 6, 6, 0, 1, 2, 15, 3, 15, 6, 4, 2, 3, 2, 2, 2}},
      {{"0652/A", true, 2},
       {3, 2, 1, 0, 27},
       {0x77, 7, 512, 128, 0, 128},
       {0xFFF7, 2, 6, 6, 0, 1, 2, 14, 3, 9, 6, 4, 1, 3, 2, 2, 2}},
      {{"0602/A", true, 1},
       {3, -1, 1, 0, 27},
       {0x77, 0, 512, 128, 0, 128},
       {0xFFF7, 2, 6, 6, 0, 1, 2, 0, 3, 0, 6, 4, 0, 3, 2, 2, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.profile.revision);
    TestArray array{c.profile};
    array->family<sim::Drives>().rows = 3;
    UnitInformation record;
    // Fills every int with 0x07070707, so a member that the call forgets to clear shows up in the
    // lists.
    std::memset(&record, 7, sizeof record);
    ASSERT_EQ(KX_GetUnitInformation(kUnit, &record), 0U);
    const BaseInformation& b = record.b_info;
    EXPECT_EQ(b.micro, c.profile.revision);
    EXPECT_EQ((std::vector{b.kx_type, b.device_type, b.port_type, b.unit_conf, b.sup_rglevel}),
              c.base);
    EXPECT_EQ(membersOf(record.l_info), c.limits);
    EXPECT_EQ(membersOf(record.p_info), c.parts);
  }
}

TEST(UnitInformation, TakesModeTimesAndModelFromTheStatusPage) {
  TestArray array;
  array->page(0x33).image().put8(4, 3);
  // Two numbers of 16 bits: 00B4 is 180 and 0050 is 80.
  array->page(0x33).image().put(108, sim::Image::fromHex("00B4 0050"));
  UnitInformation record;
  ASSERT_EQ(KX_GetUnitInformation(kUnit, &record), 0U);
  EXPECT_EQ(record.b_info.unit_conf, 1);
  EXPECT_EQ(record.l_info.reboot_time, 180);
  EXPECT_EQ(record.l_info.replace_time, 80);

  const auto asKX330 = [](sim::Image& reply) { reply.put8(16 + 9, '5'); };
  // Lets one read of the page pass and edits a later reply, so the model seems to change within
  // the call, which then fails with 257.
  array->inject({.page = 0x33, .skip = 1, .editReply = asKX330});
  EXPECT_EQ(KX_GetUnitInformation(kUnit, &record), 257U);
}

TEST(UnitCondition, IsReadFromTheControllerNamedAlone) {
  TestArray array;
  array->family<sim::Identity>().revision[1] = "0654/B";
  UnitCondition record;
  ASSERT_EQ(KX_GetUnitCondition(kUnit, 1, &record), 0U);
  EXPECT_STREQ(record.micro, "0654/B");
  // Controller 0 must not be asked at all, even though it would answer.
  for (const sim::Command& command : array->commands()) EXPECT_EQ(command.controller, 1);
  EXPECT_EQ(KX_GetUnitCondition(kUnit, 2, &record), 259U);

  array.unplug(0);
  EXPECT_EQ(KX_GetUnitCondition(kUnit, 0, &record), 0x60000U);
  // With -1 either controller will do, so the call succeeds although controller 0 is unplugged.
  // Naming controller 0 fails.
  EXPECT_EQ(KX_GetUnitCondition(kUnit, -1, &record), 0U);
}

TEST(UnitIdentifier, AllButTheRearNamesCanBeChanged) {
  TestArray array;
  // The upper half of this byte must survive the write: F0 with a name mode of 1 becomes F1.
  array->page(0x3E34).image().put8(80, 0xF0);
  UnitIdentifier names{"", {{0, "ab", "xx"}, {1, "", "yy"}}};
  // Neither text fits: of "ID345" four characters are kept and of "123456789" eight. The rear
  // names sent are the array's own C0 and C1, not the caller's "xx" and "yy".
  std::memcpy(names.equipment_id, "ID345", 5);  // neither text has a NUL
  std::memcpy(names.ctl[1].id_front, "123456789", 9);
  ASSERT_EQ(KX_SetUnitIdentifier(kUnit, &names), 0U);
  const sim::Image& sent = array->lastWrite(0x3E34).body;
  EXPECT_EQ(sent.hex(16, 5), "49 44 33 34 00");
  EXPECT_EQ(sent.hex(48, 11), "00 61 62 00 00 00 00 00 00 43 30");
  EXPECT_EQ(sent.hex(80, 11), "F1 31 32 33 34 35 36 37 38 43 31");

  ASSERT_EQ(KX_GetUnitIdentifier(kUnit, &names), 0U);
  EXPECT_STREQ(names.equipment_id, "ID34");
  EXPECT_EQ(names.ctl[1].ctrl_name_mode, 1);
  EXPECT_STREQ(names.ctl[1].id_front, "12345678");
  EXPECT_STREQ(names.ctl[1].id_rear, "C1");
}

TEST(UnitIdentifier, OnlyAKX440HasOne) {
  TestArray array{kKX330Fibre};
  UnitIdentifier names{};
  EXPECT_EQ(KX_GetUnitIdentifier(kUnit, &names), 279U);
  EXPECT_EQ(KX_SetUnitIdentifier(kUnit, &names), 279U);
  EXPECT_TRUE(array->commands().empty());
}

// Blocks are 512 bytes. Mode 0 picks the unit: 1 << 21 blocks are 1.0 GB, and one block less is
// 1023.9 MB, cut and not rounded. Mode 1 gives MB: 2^32 + 1024 blocks are 2097152.5. Mode 2 gives
// GB, even below one. The whole part keeps its low 32 bits, so the last row comes out as 2048.
TEST(BlockToByte, CutsToOneDecimal) {
  const struct {
    int mode;
    uint32_t high, low;
    std::array<int, 3> size;
  } cases[] = {
      {0, 0, 1 << 20, {1, 512, 0}},     {0, 0, (1 << 21) - 1, {1, 1023, 9}},
      {0, 0, 1 << 21, {2, 1, 0}},       {9, 0, 3 << 20, {2, 1, 5}},
      {2, 0, 1 << 20, {2, 0, 5}},       {1, 1, 1024, {1, 2097152, 5}},
      {0, 0xFFE00001, 0, {2, 2048, 0}},
  };
  std::array<int, 3> size{};
  for (const auto& c : cases) {
    EXPECT_EQ(KX_BlockToByte(c.mode, c.high, c.low, &size[0], &size[1], &size[2]), 0U);
    EXPECT_EQ(size, c.size);
  }
  EXPECT_EQ(KX_BlockToByte(1, 0, 0, &size[0], &size[1], nullptr), 258U);
  // The refused call has written nothing; these are the values of the last row.
  EXPECT_EQ(size, (std::array{2, 2048, 0}));
}

}  // namespace
}  // namespace qelm::test
