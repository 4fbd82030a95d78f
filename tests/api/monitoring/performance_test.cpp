#include <array>
#include <cstring>
#include <ctime>
#include <sstream>

#include <gmock/gmock.h>
#include <qelm/performance.h>

#include "sim/families/statistics.h"
#include "support/fake_clock.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::SizeIs;

const sim::Profile kSingleKX220{.revision = "0409/A", .dual = false};

StatisticalCommand dirtySample() {
  StatisticalCommand sample;
  std::memset(&sample, 0xFF, sizeof sample);
  return sample;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream{text};
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

TEST(Performance, SamplesEveryLogicalUnitOfEveryModel) {
  const struct {
    sim::Profile profile;
    int lastLu;
    size_t requests;
    const char* lastRequest;
  } cases[] = {
      {kKX220Scsi, 63, 2, "F7 00 00 02 00 80"},
      {kKX330Scsi, 63, 2, "F7 00 00 08 00 01 78 00 00 00 00 80"},
      {kKX330With128Lus, 127, 4, "F7 00 00 08 00 80 78 00 00 00 00 80"},
      {kKX440Fibre, 511, 4, "F7 00 00 08 00 01 78 00 00 01 00 80"},
  };
  for (const auto& [profile, lastLu, requests, lastRequest] : cases) {
    SCOPED_TRACE(profile.revision);
    TestArray array{profile};
    array->family<sim::Statistics>().setCommands(0, 1, {1, 2, 3, 4});
    array->family<sim::Statistics>().setCommands(1, lastLu, {5, 6, 7, 0xFFFFFFFE});
    StatisticalCommand ctl0 = dirtySample(), ctl1 = dirtySample();

    const std::time_t before = std::time(nullptr);
    ASSERT_EQ(KX_GetPerformance(kUnit, &ctl0, &ctl1), 0U);
    EXPECT_THAT(ctl0.lu[1], FieldsAre(1, 2, 3, 4));
    EXPECT_THAT(ctl0.lu[511], FieldsAre(0, 0, 0, 0));
    EXPECT_THAT(ctl1.lu[lastLu], FieldsAre(5, 6, 7, -2));
    EXPECT_EQ(ctl0.mtime.tm_zone, nullptr);
    const std::time_t taken = std::mktime(&ctl0.mtime);
    EXPECT_TRUE(taken >= before && taken <= std::time(nullptr));
    EXPECT_EQ(std::mktime(&ctl1.mtime), taken);
    ASSERT_THAT(array->commands(Op::Diagnostic), SizeIs(requests));
    EXPECT_EQ(array->commands(Op::Diagnostic).back().data.hex(), lastRequest);
  }
}

TEST(Performance, AsksOnlyForControllersThatExistAndAreWanted) {
  TestArray array{kSingleKX220};
  StatisticalCommand ctl1 = dirtySample();
  EXPECT_EQ(KX_GetPerformance(kUnit, nullptr, nullptr), 0U);
  EXPECT_EQ(KX_GetPerformance(kUnit, nullptr, &ctl1), 0U);
  EXPECT_EQ(ctl1.lu[0].read_count, 0);
  EXPECT_EQ(ctl1.mtime.tm_year, 0);
  EXPECT_THAT(array->commands(Op::Diagnostic), SizeIs(0));
}

TEST(Performance, RefusesAShortOrForeignResult) {
  StatisticalCommand ctl0 = dirtySample(), ctl1 = dirtySample();
  {
    TestArray array{kKX440Fibre};
    sim::Image& result = array->family<sim::Statistics>().image(0, 0x01);
    result.resize(49087);
    EXPECT_EQ(KX_GetPerformance(kUnit, &ctl0, &ctl1), 0x40000U);
    EXPECT_EQ(ctl0.lu[0].read_count, -1);
    EXPECT_EQ(ctl1.lu[0].read_count, -1);

    result.resize(49088);
    array->inject({.page = 0xF7, .status = sim::check(5, 0x9600)});
    EXPECT_EQ(KX_GetPerformance(kUnit, &ctl0, nullptr), 0U);
    EXPECT_THAT(takePauses(), ElementsAre(1));
  }
  TestArray array{kKX330With128Lus};
  array->inject({.page = 0xF7, .skip = 1, .editReply = [](sim::Image& r) { r.put8(9, 0x01); }});
  EXPECT_EQ(KX_GetPerformance(kUnit, &ctl0, nullptr), 0x40000U);
  EXPECT_EQ(ctl0.mtime.tm_year, 0);
}

TEST(PerformanceOutput, ShowsWhatHappenedAcrossAWrapOfTheCounter) {
  TestArray array{kSingleKX220};
  StatisticalCommand first, second;
  array->family<sim::Statistics>().setCommands(0, 0, {.reads = 0xFFFFFFF0});
  ASSERT_EQ(KX_GetPerformance(kUnit, &first, nullptr), 0U);
  array->family<sim::Statistics>().setCommands(0, 0, {.reads = 184, .readHits = 50});
  ASSERT_EQ(KX_GetPerformance(kUnit, &second, nullptr), 0U);

  ASSERT_EQ(KX_PerformanceOutput(kUnit, "out", &first, &second, nullptr, nullptr), 0U);
  std::string expected = "200,50,25.00,0,0,------\n";
  for (int lu = 1; lu < 64; ++lu) expected += "0,0,------,0,0,------\n";
  EXPECT_EQ(contentOf("out"), expected + "200,50,25.00,0,0,------");
}

// Two samples of two controllers, and the selection of the units 0 and 63.
struct Samples {
  Samples() {
    first.mtime = {.tm_sec = 5, .tm_min = 4, .tm_hour = 3, .tm_mday = 2, .tm_year = 103};
    ctl0.mtime = {
        .tm_sec = 59, .tm_min = 58, .tm_hour = 23, .tm_mday = 31, .tm_mon = 11, .tm_year = 103};
    ctl0.lu[0] = {.read_count = 3, .write_count = 2, .read_cache = 2, .write_cache = 5};
    ctl0.lu[1] = {.read_count = 1000};
    ctl0.lu[63] = {.read_count = -1, .write_count = 0, .read_cache = 0, .write_cache = 1};
    ctl1.lu[0] = {.read_count = 8, .write_count = 0, .read_cache = 1, .write_cache = 0};
    selection[0] = selection[63] = 1;
    selection[1] = 2;
  }
  KXResult writeValues(const char* path) {
    return KX_PerformanceOutput(kUnit, path, &first, &ctl0, &first, &ctl1);
  }
  KXResult writeTables(const char* path, int number, int append) {
    return KX_PerformanceOutputLU(kUnit, path, &first, &ctl0, &first, &ctl1, number,
                                  selection.data(), append);
  }

  StatisticalCommand first{}, ctl0{}, ctl1{};
  std::array<unsigned char, 64> selection{};
};

TEST(PerformanceOutput, HasSixFieldsForEachController) {
  TestArray array{kKX330With128Lus};
  ASSERT_EQ(Samples{}.writeValues("out"), 0U);
  const auto lines = linesOf(contentOf("out"));
  ASSERT_THAT(lines, SizeIs(129));
  EXPECT_EQ(lines[0], "3,2,66.67,2,5,100.00,8,1,12.50,0,0,------");
  EXPECT_EQ(lines[63], "4294967295,0,0.00,0,1,------,0,0,------,0,0,------");
  EXPECT_EQ(lines[128], "1002,2,0.20,2,6,100.00,8,1,12.50,0,0,------");
}

TEST(PerformanceOutput, TabulatesTheSelectedUnitsInNumberedBlocks) {
  // clang-format off
  const std::string block =
      "2003/01/02 03:04:05 - 2003/12/31 23:58:59 \n"
      "   LU CTL       Read CMD Count   Read CMD Hit Count   Rate      Write CMD Count  Write CMD Hit Count   Rate\n"
      "    0   0                    3                    2  66.67                    2                    5 100.00\n"
      "   63   0           4294967295                    0   0.00                    0                    1   0.00\n"
      "TOTAL                        2                    2 100.00                    2                    6 100.00\n"
      "   LU CTL       Read CMD Count   Read CMD Hit Count   Rate      Write CMD Count  Write CMD Hit Count   Rate\n"
      "    0   1                    8                    1  12.50                    0                    0   0.00\n"
      "   63   1                    0                    0   0.00                    0                    0   0.00\n"
      "TOTAL                        8                    1  12.50                    0                    0   0.00\n";
  // clang-format on
  TestArray array{kKX220Scsi};
  Samples samples;
  putFile("out", "old");
  ASSERT_EQ(samples.writeTables("out", 1, 0), 0U);
  ASSERT_EQ(samples.writeTables("out", 2, 1), 0U);
  EXPECT_EQ(contentOf("out"), "No.1\n" + block + "\nNo.2\n" + block);
}

TEST(PerformanceOutput, ReportsEveryFailure) {
  TestArray array{kKX220Scsi};
  Samples samples;
  const StatisticalCommand* const some = &samples.first;
  EXPECT_EQ(samples.writeValues(nullptr), 258U);
  EXPECT_EQ(samples.writeTables(nullptr, 1, 0), 258U);
  EXPECT_EQ(samples.writeTables("out", 1, 2), 258U);
  EXPECT_EQ(KX_PerformanceOutput(kUnit, "out", nullptr, some, some, some), 258U);
  EXPECT_EQ(KX_PerformanceOutput(kUnit, "out", some, some, some, nullptr), 258U);
  EXPECT_EQ(KX_PerformanceOutputLU(kUnit, "out", some, some, some, some, 1, nullptr, 0), 258U);
  EXPECT_EQ(samples.writeTables("out", 1, 1), 260U);
  EXPECT_FALSE(std::filesystem::exists("out"));

  EXPECT_EQ(samples.writeValues("missing/out"), 260U);
  EXPECT_EQ(samples.writeValues("/dev/full"), 265U);
  EXPECT_EQ(samples.writeTables("/dev/full", 1, 0), 265U);
}

}  // namespace
}  // namespace qelm::test
