#include <array>
#include <cstring>

#include <gmock/gmock.h>
#include <qelm/pinned_data.h>

#include "sim/families/memory.h"
#include "sim/families/options.h"
#include "support/test_array.h"
#include "support/unified_pages.h"

namespace qelm::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Pair;

// A table of 16 hash entries and 300 segments at 4096. Seven segments are pinned for unit 3, five
// of them among the first 254.
void storeTable(TestArray& array, size_t hashTop) {
  const size_t blocks = hashTop + 16 * 4;
  sim::Image table(blocks + 300 * 128);
  table.put32(96, 16);
  table.put32(832, 300);
  const auto put = [&](size_t segment, int lu, int queue) {
    table.put32(blocks + 128 * segment + 16, 0xFFFFFFC0 | lu);
    table.put8(blocks + 128 * segment + 40, queue);
  };
  for (const size_t segment : {0, 1, 2, 100, 253, 254, 299}) put(segment, 3, 4 + segment % 3);
  put(10, 3, 3);
  put(11, 3, 7);
  put(12, 35, 5);
  auto& memory = array->family<sim::Memory>();
  memory.pin = memory.store(4096, table);
}

std::vector<std::pair<uint32_t, int>> memoryReads(TestArray& array) {
  std::vector<std::pair<uint32_t, int>> reads;
  for (const sim::Command& command : array->commands(Op::Diagnostic)) {
    if (command.page == 0xF2) reads.emplace_back(command.data.u32(4), command.data.u16(8));
  }
  array->clearLog();
  return reads;
}

TEST(PinInfo, CountsTheSegmentsOfOneUnitPieceByPiece) {
  TestArray array{{.revision = "0404/A"}};
  storeTable(array, 11648);
  uint32_t count = 99;
  ASSERT_EQ(KX_GetPinInfo(kUnit, 3, &count), 0U);
  EXPECT_EQ(count, 7U);
  EXPECT_THAT(array->commands(Op::Diagnostic),
              ElementsAre(testing::Field(&sim::Command::lun, 3),
                          testing::Field(&sim::Command::lun, 0), testing::_, testing::_));
  EXPECT_THAT(memoryReads(array),
              ElementsAre(Pair(4096, 11648), Pair(15808, 32512), Pair(48320, 5888)));

  // The area's length bounds the walk, unless it is smaller than the head.
  for (const auto& [length, expected] : {std::pair{11712U, 0U}, {11712 + 256, 2}, {100, 7}}) {
    array->family<sim::Memory>().pin.length = length;
    EXPECT_EQ(KX_GetPinInfo(kUnit, 3, &count), 0U);
    EXPECT_EQ(count, expected) << length;
  }
}

TEST(PinInfo, FindsTheBlocksOfOlderMicrocode) {
  TestArray array{{.revision = "0403/A"}};
  storeTable(array, 11520);
  uint32_t count = 0;
  ASSERT_EQ(KX_GetPinInfo(kUnit, 3, &count), 0U);
  EXPECT_EQ(count, 7U);
}

TEST(PinInfo, ReportsAShortOrFailedReadAndKeepsTheCountSoFar) {
  TestArray array{{.revision = "0404/A"}};
  storeTable(array, 11648);
  const struct {
    sim::Fault fault;
    KXResult result;
    uint32_t count;
  } cases[] = {
      {{.page = 0xF3, .status = sim::invalidFieldInData()}, 0x01052600, 99},
      {{.page = 0xF3, .editReply = sim::cutTo(15)}, 0x40000, 99},
      {{.page = 0xF3, .editReply = sim::cutTo(16)}, 0, 7},
      {{.page = 0xF2, .editReply = sim::cutTo(839)}, 0x40000, 0},
      {{.page = 0xF2, .editReply = sim::cutTo(840)}, 0, 7},
      {{.page = 0xF2, .skip = 2, .editReply = sim::cutTo(4 + 5887)}, 0x40000, 5},
      {{.page = 0xF2, .skip = 2, .status = sim::invalidFieldInData()}, 0x01052600, 5},
  };
  for (const auto& [fault, result, expected] : cases) {
    uint32_t count = 99;
    array->inject(fault);
    EXPECT_EQ(KX_GetPinInfo(kUnit, 3, &count), result);
    EXPECT_EQ(count, expected);
  }
}

TEST(PinInfo, EstimatesTheTimeFromFourAreasAndTheLink) {
  for (const auto& [link, minute] :
       {std::pair{sim::Link::Lan, 75000000U}, {sim::Link::Serial, 72000U}}) {
    TestArray array{kKX330Scsi, link};
    auto& memory = array->family<sim::Memory>();
    memory.pin.length = memory.drv.length = memory.dsc.length = memory.vrs.length = minute / 4;
    for (const uint32_t more : {0, 1}) {
      memory.drvrs.length = minute / 4 - 1 + more;
      uint32_t minutes = 0;
      EXPECT_EQ(KX_GetPinInfoGetTime(kUnit, 0, &minutes), 0U);
      EXPECT_EQ(minutes, 1 + more);
    }
    for (const auto& [length, result] : {std::pair{47, 0x40000U}, {48, 0U}}) {
      uint32_t minutes = 0;
      array->inject({.page = 0xF3, .editReply = sim::cutTo(length)});
      EXPECT_EQ(KX_GetPinInfoGetTime(kUnit, 0, &minutes), result);
      EXPECT_EQ(minutes, result == 0 ? 2U : 0U);
    }
  }
}

TEST(PinInfo, EachFunctionServesItsOwnModels) {
  uint32_t number = 0;
  PINInformation info;
  {
    TestArray array{{.revision = "0450/A"}};
    EXPECT_EQ(KX_GetPinInfoGetTime(kUnit, 0, &number), 257U);
    EXPECT_EQ(KX_GetPinInfo(kUnit, 0, &number), 257U);
    EXPECT_EQ(KX_GetPinInfo2(kUnit, info.single_lu), 257U);
    EXPECT_EQ(KX_GetIntegrationPinInfo(kUnit, &info), 257U);
  }
  {
    TestArray array{kKX330Fibre};
    EXPECT_EQ(KX_GetPinInfo(kUnit, 0, &number), 257U);
  }
  TestArray array{kKX440Fibre};
  EXPECT_EQ(KX_GetPinInfoGetTime(kUnit, 0, &number), 279U);
  EXPECT_EQ(KX_GetPinInfo(kUnit, 0, &number), 279U);
  EXPECT_EQ(KX_GetPinInfoGetTime(kUnit, 0, nullptr), 258U);
  EXPECT_EQ(KX_GetPinInfoGetTime("other", 0, nullptr), 4U);
  EXPECT_EQ(KX_GetPinInfo("other", 0, nullptr), 258U);
  EXPECT_EQ(KX_GetPinInfo2("other", nullptr), 258U);
  EXPECT_EQ(KX_GetIntegrationPinInfo("other", nullptr), 258U);
  EXPECT_TRUE(array->commands().empty());
}

// Unit 0 is not defined, 1 stands alone, and the last is the child of unit 2.
struct PinnedArray {
  explicit PinnedArray(const sim::Profile& profile)
      : array{profile},
        last(profile.model() == sim::KX440 ? 511
             : profile.lu128()             ? 127
                                           : 63) {
    put(0, 0, 9);
    put(1, 1, 1);
    put(2, 2, 20);
    put(last, 3, 300);
    unified.addParent(2, {2, last});
    unified.addChild(last);
  }
  void put(int lu, int status, uint32_t value) {
    page.put8(16 + 8 * lu, status);
    page.put32(20 + 8 * lu, value);
  }
  KXResult read() {
    std::memset(&info, 0xFF, sizeof info);
    return KX_GetIntegrationPinInfo(kUnit, &info);
  }
  std::array<int, 4> of(const int* values) const {
    return {values[0], values[1], values[2], values[last]};
  }

  TestArray array;
  int last;
  sim::Image& page = plainPage(*array, last == 127 ? 0x3E30 : 0x3E17, 24 + 8 * last);
  UnifiedPage unified{*array};
  PINInformation info;
};

TEST(PinnedValues, AreReadByThemselvesAndThroughUnification) {
  for (const sim::Profile& profile : {kKX330Fibre, kKX330With128Lus, kKX440Fibre}) {
    SCOPED_TRACE(profile.revision);
    PinnedArray f{profile};
    std::vector<int> values(512, -1);
    ASSERT_EQ(KX_GetPinInfo2(kUnit, values.data()), 0U);
    EXPECT_THAT(f.of(values.data()), ElementsAre(0, 1, 20, 300));
    EXPECT_EQ(values[126], 0);
    EXPECT_EQ(values[128], profile.model() == sim::KX440 ? 0 : -1);

    ASSERT_EQ(f.read(), 0U);
    EXPECT_EQ(f.info.unite_option, 0);
    EXPECT_THAT(f.of(f.info.single_lu), ElementsAre(9, 1, 20, 300));
    EXPECT_THAT(f.info.unite_lu, Each(0));

    f.array->family<sim::Options>().enable(7);
    ASSERT_EQ(f.read(), 0U);
    EXPECT_EQ(f.info.unite_option, 1);
    EXPECT_THAT(f.of(f.info.unite_lu), ElementsAre(9, 1, 320, 0));
  }
}

TEST(PinnedValues, ComeAsACountedListFromOlderMicrocode) {
  PinnedArray f{kKX330Scsi};
  f.array->family<sim::Options>().enable(7);
  f.array->removePage(f.unified.key());
  f.page.put8(8, 2);
  f.page.put(16, sim::Image::fromHex("00000005 00000106 00000007"));
  std::vector<int> values(512, -1);
  ASSERT_EQ(KX_GetPinInfo2(kUnit, values.data()), 0U);
  EXPECT_THAT(f.of(values.data()), ElementsAre(5, 0x106, 0, 0));
  ASSERT_EQ(f.read(), 0U);
  EXPECT_THAT(f.of(f.info.single_lu), ElementsAre(5, 0x106, 0, 0));
  EXPECT_EQ(f.info.unite_option, 0);

  f.page.put8(8, 255);
  f.page.resize(1040);
  ASSERT_EQ(KX_GetPinInfo2(kUnit, values.data()), 0U);
  EXPECT_EQ(values[128], -1);
}

TEST(PinnedValues, NeedTheMembersPageOnlyForAUnifiedUnit) {
  PinnedArray f{kKX330Fibre};
  f.array->family<sim::Options>().enable(7);
  const sim::Status noFeature = sim::check(5, 0x9536);

  f.array->inject({.page = 0x3E17, .status = noFeature});
  EXPECT_EQ(f.read(), 0U);
  EXPECT_THAT(f.info.single_lu, Each(0));

  f.array->inject({.page = 0x3E23, .status = noFeature});
  EXPECT_EQ(f.read(), 0U);

  f.array->removePage(0x3E23);
  f.put(5, 1, 4);
  EXPECT_EQ(f.read(), 0x01052400U);
  EXPECT_THAT(f.of(f.info.single_lu), ElementsAre(9, 1, 20, 300));
  EXPECT_THAT(f.of(f.info.unite_lu), ElementsAre(9, 1, 0, 0));
  EXPECT_EQ(f.info.unite_lu[5], 4);

  f.put(2, 1, 20);
  EXPECT_EQ(f.read(), 0U);
  EXPECT_EQ(f.info.unite_lu[2], 20);
}

}  // namespace
}  // namespace qelm::test
