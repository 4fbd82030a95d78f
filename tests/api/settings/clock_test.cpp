/*
 * Checks how a tm crosses to the array as six two-digit fields, from year down to second, and how
 * it is rebuilt on reading. The page and offset depend on the model, while the digits are the same
 * for each. Range errors are refused before any contact, and a page that is cut short fails both
 * the read and the write.
 */
#include "sim/families/clock.h"

#include <cstdlib>

#include <qelm/clock.h>

#include "core/text.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

constexpr tm kDate{
    .tm_sec = 30, .tm_min = 20, .tm_hour = 10, .tm_mday = 15, .tm_mon = 2, .tm_year = 125};

// Gives the digits in page order, so tm_year 125 becomes 25 and tm_mon 2 becomes 03. The zero
// padding lets two results from the same century be compared as strings in time order.
std::string digitsOf(const tm& date) {
  return formatText("%02d %02d %02d %02d %02d %02d", date.tm_year % 100, date.tm_mon + 1,
                    date.tm_mday, date.tm_hour, date.tm_min, date.tm_sec);
}

TEST(Clock, IsSetOnItsModelsPageAndReadsBack) {
  const struct {
    sim::Profile profile;
    sim::PageKey page;
    size_t offset;
    int flags;
    Op beforeWrite;
  } cases[] = {{kKX220Scsi, 0x3E03, 520, 0x30, Op::SynchronizeCache},
               {kKX330Scsi, 0x3E13, 8, 0x80, Op::ModeSense},
               {kKX440Fibre, 0x3E13, 8, 0x80, Op::ModeSense}};
  for (const auto& [profile, page, offset, flags, beforeWrite] : cases) {
    TestArray array{profile};
    // A copy is passed because the call changes the caller's record: tm_year goes in as 125 and
    // comes back as 25.
    tm date = kDate;
    ASSERT_EQ(KX_SetUnitTime(kUnit, &date), 0U);
    EXPECT_EQ(date.tm_year, 25);
    EXPECT_EQ(array->lastWrite(page).body.hex(offset, 6), "25 03 15 10 20 30");
    EXPECT_EQ(array->lastWrite(page).body.u8(7), flags);
    EXPECT_EQ(array->commands().rbegin()[1].op, beforeWrite);

    // The 77 is a marker. A read fills in the date and time but must leave tm_wday as it found it.
    date = {.tm_wday = 77};
    ASSERT_EQ(KX_GetUnitTime(kUnit, &date), 0U);
    EXPECT_EQ(digitsOf(date), "25 03 15 10 20 30");
    EXPECT_EQ(date.tm_year, 125);
    EXPECT_EQ(date.tm_wday, 77);
  }
}

TEST(Clock, YearsRunFrom1990To2089) {
  TestArray array;
  tm date{};
  // Two digits from 90 to 99 belong to the 1900s and 00 to 89 to the 2000s, so 89 reads as tm_year
  // 189.
  for (const auto& [digits, year] : {std::pair{"90", 90}, {"99", 99}, {"00", 100}, {"89", 189}}) {
    array->family<sim::Clock>().set(digits);
    ASSERT_EQ(KX_GetUnitTime(kUnit, &date), 0U);
    EXPECT_EQ(date.tm_year, year);
  }
  array->family<sim::Clock>().set("A0");
  EXPECT_EQ(KX_GetUnitTime(kUnit, &date), 0xFFFEU);

  // Fields are checked one by one and not against each other, so 31 February passes. Second 60 is
  // allowed, and year 2003 goes out as its last two digits, 03.
  date = {.tm_sec = 60, .tm_mday = 31, .tm_mon = 1, .tm_year = 2003};
  ASSERT_EQ(KX_SetUnitTime(kUnit, &date), 0U);
  EXPECT_EQ(array->family<sim::Clock>().digits(), "03 02 31 00 00 60");
}

TEST(Clock, RefusesBadDatesAndAShortPage) {
  TestArray array;
  const std::pair<int tm::*, int> cases[] = {
      {&tm::tm_year, -1}, {&tm::tm_mon, -1},  {&tm::tm_mon, 12}, {&tm::tm_mday, 0},
      {&tm::tm_mday, 32}, {&tm::tm_hour, 24}, {&tm::tm_min, 60}, {&tm::tm_sec, 61}};
  for (const auto& [member, value] : cases) {
    tm date = kDate;
    date.*member = value;
    EXPECT_EQ(KX_SetUnitTime(kUnit, &date), 258U);
  }
  EXPECT_TRUE(array->commands().empty());

  // The six fields fill page bytes 8 to 13, so 13 bytes of page end just before the seconds. The
  // fault is set for two times so that both calls meet it.
  array->inject({.page = 0x3E13, .times = 2, .editReply = sim::cutTo(16 + 13)});
  tm date = kDate;
  EXPECT_EQ(KX_GetUnitTime(kUnit, &date), 0x40000U);
  EXPECT_EQ(KX_SetUnitTime(kUnit, &date), 0x40000U);
  EXPECT_EQ(array->changesSent(), 0U);
}

TEST(Clock, NowIsTheHostsLocalTime) {
  // Works out the expected digits without the TZ setting, by adding nine hours and converting as
  // UTC. JST-9 means nine hours ahead of UTC.
  const auto inZone = [](time_t moment) {
    moment += 9 * 3600;
    tm date{};
    return digitsOf(*gmtime_r(&moment, &date));
  };
  TestArray array;
  setenv("TZ", "JST-9", 1);
  // The clock may tick during the call, so the stored digits are held between the times taken
  // before and after it.
  const time_t before = time(nullptr);
  EXPECT_EQ(KX_SetUnitTimeNow(kUnit), 0U);
  EXPECT_GE(array->family<sim::Clock>().digits(), inZone(before));
  EXPECT_LE(array->family<sim::Clock>().digits(), inZone(time(nullptr)));
  // Rereading the environment after the variable is gone keeps the zone from reaching later tests.
  unsetenv("TZ");
  tzset();
}

}  // namespace
}  // namespace qelm::test
