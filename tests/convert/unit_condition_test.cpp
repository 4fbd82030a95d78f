/*
 * Reads the unit condition page from simulated arrays of three models and checks how its bytes
 * become part states, cache values and texts. The tests poke bytes into the page image first, then
 * conditionOf() senses it and runs the microcode version check on the same record. The part lists
 * are compared as strings of digits through states().
 */
#include "convert/status/unit_condition.h"

#include "support/test_array.h"
#include "unit/unit.h"

namespace qelm::test {
namespace {

UnitCondition conditionOf(TestArray& array, int ctl) {
  // The unit is built from the array's record on each call, so a second reading starts afresh. The
  // version check comes after the sense because it is given the record just filled.
  Unit unit{array.record()};
  UnitCondition record;
  EXPECT_EQ(unit.modeSense(*UnitConditionConverter::create(record, unit.getKXType()), ctl),
            kSuccess);
  EXPECT_EQ(unit.checkMicroVersion(record, ctl), kSuccess);
  return record;
}

// A digit per part; '-' for one that the model lacks.
std::string states(std::span<const signed char> parts) {
  std::string text;
  for (const signed char state : parts) text += state < 0 ? '-' : static_cast<char>('0' + state);
  // Missing parts at the end are cut off, so the string's length is the number of parts up to the
  // last one present. If none is present, find_last_not_of gives npos, npos + 1 wraps to 0 and the
  // result is empty.
  return text.substr(0, text.find_last_not_of('-') + 1);
}

TEST(UnitCondition, KX220) {
  TestArray array{kKX220Scsi};
  sim::Image& page = array->page(0x33).image();
  page.put(2, sim::Image::fromHex("3F 01 03 03 06 04 07 00 25"));
  // A8 is 101 01 000 in binary: the top three bits are the option, 5, and the next two the
  // condition, 1.
  page.put8(203, 0xA8);
  const UnitCondition record = conditionOf(array, 0);
  EXPECT_STREQ(record.micro, "0409/A");
  EXPECT_STREQ(record.ctl1_flush, "409");
  EXPECT_STREQ(record.serial, "");
  EXPECT_EQ(record.controller_condition, 0xA0);
  EXPECT_EQ(states(record.ps), "20333333");
  EXPECT_EQ(states(record.fan), "2330000");
  EXPECT_EQ(states(record.ac) + states(record.batt) + states(record.batt_bk), "233023");
  EXPECT_EQ(states(record.enclosure), "");
  EXPECT_EQ(record.cache[1].option, 5);
  EXPECT_EQ(record.cache[1].condition, 1);
  EXPECT_EQ(record.cache[4].option, -1);
}

TEST(UnitCondition, KX330) {
  TestArray array{{.revision = "0559/A", .deviceType = 1}};
  sim::Image& page = array->page(0x33).image();
  page.put(4, sim::Image::fromHex("12 00 03 02"));
  page.put8(17, 0x08);
  page.put8(22, 0x01);
  page.put8(29, 0x01);
  page.put8(33, 0x04);
  const UnitCondition record = conditionOf(array, 1);
  EXPECT_EQ(states(record.ps), "22000000300000000002");
  EXPECT_EQ(states(record.enclosure), "22000000000000003000");
  EXPECT_EQ(states(record.fan), "23" + std::string(28, '0'));
  EXPECT_EQ(states(record.loop) + states(record.batt) + states(record.batt_bk), "2232332");
  EXPECT_STREQ(record.ctl1_gateway, "192.0.2.1");
  EXPECT_STREQ(record.serial, "1234");

  array->inject({.editReply = sim::cutTo(16 + 448)});
  const UnitCondition least = conditionOf(array, 1);
  EXPECT_STREQ(least.ctl1_gateway, "255.255.255.255");
  EXPECT_STREQ(least.serial, "");
}

TEST(UnitCondition, KX440ShowsTheAnsweringControllersCacheFirst) {
  TestArray array;
  sim::Image& page = array->page(0x33).image();
  // Controller 1 answers, so its bytes 60 and 98 land in cache and the other controller's 20 and
  // 40 in cache2. 60 >> 5 is option 3, 98 has condition bits 11, or 3, and 40 >> 5 is option 2.
  page.put(180, sim::Image::fromHex("20 40 60 98"));
  page.put8(208 + 14, 0x02);
  page.put8(289, 0x08);
  const UnitCondition record = conditionOf(array, 1);
  EXPECT_EQ(record.ctl_num, 1);
  EXPECT_EQ(record.cache[0].option, 3);
  EXPECT_EQ(record.cache[1].condition, 3);
  EXPECT_EQ(record.cache2[1].option, 2);
  EXPECT_EQ(states(record.fan), "22" + std::string(27, '0') + "3");
  EXPECT_EQ(states(record.loop), "2223");
  EXPECT_STREQ(record.micro_pair, "0653/A");
  EXPECT_STREQ(record.ctl1_ip, "192.0.2.17");
  EXPECT_STREQ(record.ctl0_subnet, "255.255.255.0");
  EXPECT_STREQ(record.serial, "44001234");
}

}  // namespace
}  // namespace qelm::test
