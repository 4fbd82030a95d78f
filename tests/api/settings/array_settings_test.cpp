/*
 * Sends threshold, prefetch, warning and online-verify records to a simulated array, then compares
 * the mode page bytes that arrive and the records that reads give back. The array keeps its pages
 * between calls, so a later write also shows what an earlier one left behind. Values that do not
 * fit their field must return 258 without any change being sent.
 */
#include <cstring>

#include <qelm/settings.h>

#include "support/test_array.h"

namespace qelm::test {
namespace {

TEST(Settings, ThresholdsAndPrefetchReachTheirBytesOnEveryModel) {
  const Threshold threshold{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 65535};
  const PrefetchInformation prefetch{0x0102, 0x0304, 65535, 7, 255};
  for (const sim::Profile& profile : {kKX220Scsi, kKX330Fibre, kKX440Fibre}) {
    TestArray array{profile};
    ASSERT_EQ(KX_SetThreshold(kUnit, &threshold), 0U);
    ASSERT_EQ(KX_SetPrefetchInformation(kUnit, &prefetch), 0U);
    // Both records live in page 0x3B, so this last write, made for the prefetch record, must also
    // carry the thresholds stored by the call before it. Numbers go high byte first: 0x0102
    // becomes 01 02.
    const sim::Image& sent = array->lastWrite(0x3B).body;
    EXPECT_EQ(sent.hex(12, 10), "01 02 03 04 FF FF 00 00 07 FF");
    EXPECT_EQ(sent.slice(26, 28), sim::Image::fromHex("0001 0002 0003 0004 0005 0006 0007 0008 0009"
                                                      "000A 000B 000C 0000 FFFF"));

    // The fault on controller 0 applies every time from here on, so both reads have to succeed in
    // spite of it.
    array->inject({.controller = 0, .times = sim::kAlways, .hangUpAt = 0});
    Threshold thresholdRead{};
    PrefetchInformation prefetchRead{};
    ASSERT_EQ(KX_GetThreshold(kUnit, &thresholdRead), 0U);
    ASSERT_EQ(KX_GetPrefetchInformation(kUnit, &prefetchRead), 0U);
    EXPECT_EQ(std::memcmp(&thresholdRead, &threshold, sizeof threshold), 0);
    EXPECT_EQ(std::memcmp(&prefetchRead, &prefetch, sizeof prefetch), 0);
  }
}

TEST(Settings, AValueTooWideForItsFieldIsRefusedBeforeAnyContact) {
  TestArray array;
  for (const Threshold bad :
       {Threshold{.mechanical_recover = -1}, {.uncorrectable_error = 65536}}) {
    EXPECT_EQ(KX_SetThreshold(kUnit, &bad), 258U);
  }
  // Each entry puts a single field just outside its range. The stg_rd fields are two bytes wide
  // and end at 65535, while stg_next and stg_hed_size are one byte wide and end at 255.
  const PrefetchInformation prefetches[] = {{.stg_rd0 = 65536},
                                            {.stg_rd1 = -1},
                                            {.stg_rd5 = 65536},
                                            {.stg_next = 256},
                                            {.stg_hed_size = 256}};
  for (const auto& bad : prefetches) EXPECT_EQ(KX_SetPrefetchInformation(kUnit, &bad), 258U);
  for (const WarningInfo bad : {WarningInfo{16}, {-1}}) {
    EXPECT_EQ(KX_SetWarningInfo(kUnit, &bad), 258U);
  }
  EXPECT_EQ(KX_SetThreshold(kUnit, nullptr), 258U);
  EXPECT_EQ(KX_GetThreshold(kUnit, nullptr), 258U);
  EXPECT_TRUE(array->commands().empty());
}

TEST(Settings, WarningModeKeepsItsNeighboursAndNeedsAKX330) {
  WarningInfo info{3};
  {
    TestArray array{kKX220Scsi};
    EXPECT_EQ(KX_GetWarningInfo(kUnit, &info), 257U);
    EXPECT_EQ(KX_SetWarningInfo(kUnit, &info), 257U);
    EXPECT_TRUE(array->commands().empty());
  }
  TestArray array{kKX330Scsi};
  // The mode takes only the low half of byte 3. Writing 3 over AC must give A3, with the A and the
  // bytes after it kept.
  array->page(0x35).image().put(3, sim::Image::fromHex("AC 00 8A"));
  ASSERT_EQ(KX_SetWarningInfo(kUnit, &info), 0U);
  EXPECT_EQ(array->lastWrite(0x35).body.hex(3, 3), "A3 00 8A");
  info = {};
  ASSERT_EQ(KX_GetWarningInfo(kUnit, &info), 0U);
  EXPECT_EQ(info.report_mode, 3);
}

TEST(Settings, OnlineVerifyCrossesInPagePosition) {
  TestArray array{kKX220Scsi};
  // Byte 5 joins bit 0x80 of test with a seven-bit idling time, so 0x80 and 127 make 0xFF. A test
  // of 1 lacks that bit and is stored as 0, and a stored time of 0 reads back as 10.
  const struct {
    OnlineVerify set;
    int byte;
    OnlineVerify read;
  } cases[] = {{{0x80, 127}, 0xFF, {0x80, 127}}, {{1, 0}, 0x00, {0, 10}}};
  for (const auto& [set, byte, read] : cases) {
    ASSERT_EQ(KX_SetOnlineVerify(kUnit, &set), 0U);
    EXPECT_EQ(array->lastWrite(0x35).body.u8(5), byte);
    OnlineVerify verify{};
    ASSERT_EQ(KX_GetOnlineVerify(kUnit, &verify), 0U);
    EXPECT_EQ(verify.test, read.test);
    EXPECT_EQ(verify.idling_time, read.idling_time);
  }

  // The loop above has already written, so the log is emptied first for the count below to cover
  // the refused calls alone.
  array->clearLog();
  for (const OnlineVerify bad : {OnlineVerify{0x80, 128}, {0, -1}}) {
    EXPECT_EQ(KX_SetOnlineVerify(kUnit, &bad), 258U);
  }
  EXPECT_EQ(array->changesSent(), 0U);
}

}  // namespace
}  // namespace qelm::test
