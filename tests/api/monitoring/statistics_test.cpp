#include "sim/families/statistics.h"

#include <cstring>
#include <memory>
#include <random>

#include <gmock/gmock.h>
#include <qelm/statistics.h>

#include "sim/families/options.h"
#include "support/fake_clock.h"
#include "support/test_array.h"
#include "support/unified_pages.h"

namespace qelm::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

const sim::Status kBusy = sim::check(5, 0x9600);
const sim::Status kNoFeature = sim::check(5, 0x9536);

// The KX440's kinds in the order of asking, each with the least result that holds its fields.
constexpr std::pair<int, size_t> kKinds[] = {
    {0x00, 64},  {0x01, 49116}, {0x02, 32},   {0x03, 10880}, {0x04, 22},
    {0x05, 145}, {0x06, 10812}, {0x08, 60},   {0x09, 56},    {0x0A, 40},
    {0x0B, 28},  {0x0D, 22},    {0x0E, 1204}, {0x0F, 26},    {0x40, 10844}};

// An array with the option page and an empty page of unified units, and a dirty record.
struct Fixture {
  explicit Fixture(const sim::Profile& profile) : array{profile} {
    std::memset(&info, 0xA5, sizeof info);
  }
  KXResult read(int code = 0) { return KX_GetStatisticalInformation(kUnit, code, &info); }
  std::vector<sim::Command> requests() { return array->commands(Op::Diagnostic); }

  TestArray array;
  sim::Statistics& statistics = array->family<sim::Statistics>();
  UnifiedPage unified{*array};
  std::unique_ptr<StatisticalInformation> storage = std::make_unique<StatisticalInformation>();
  StatisticalInformation& info = *storage;
};

// Fills a result with noise, and copies runs of it into the record that the test expects.
class Source {
 public:
  Source(sim::Image& image, unsigned seed) : image_(image) {
    std::minstd_rand random{seed + 1};
    for (uint8_t& byte : image) byte = static_cast<uint8_t>(random() >> 8);
  }

  // `count` members from `first` on take the numbers of `width` bytes that follow `at`.
  void run(void* first, size_t at, size_t width, size_t count = 1, size_t step = 0) const {
    for (size_t k = 0; k < count; ++k, at += step ? step : width) {
      const uint32_t value = width == 1   ? image_.u8(at)
                             : width == 2 ? image_.u16(at)
                                          : image_.u32(at);
      std::memcpy(static_cast<char*>(first) + 4 * k, &value, 4);
    }
  }

 private:
  const sim::Image& image_;
};

// Where two records first differ; -1 when they are equal.
ptrdiff_t firstDifference(const StatisticalInformation& a, const StatisticalInformation& b) {
  const auto left = std::as_bytes(std::span{&a, 1});
  const auto at = std::ranges::mismatch(left, std::as_bytes(std::span{&b, 1})).in1;
  return at == left.end() ? -1 : at - left.begin();
}

void expectKX220(const Source& page, StatisticalInformation& r, int c) {
  page.run(&r.controller[c].power_on, 8, 2, 2);
  page.run(&r.controller[c].total_time, 16, 4, 2);
  for (size_t lu = 0; lu < 64; ++lu) {
    page.run(&r.h_command[c].lu[lu], 40 + 16 * lu, 4, 2);
    page.run(&r.com_status[c].lu[lu], 1064 + 48 * lu, 4, 7);
  }
  page.run(&r.cache[c], 4136, 4);
  page.run(&r.drive_rest[c], 4920, 2, 3);
  page.run(&r.cache_mem[c].battery, 4936, 2);
  page.run(&r.cache_mem[c].threshold, 4938, 1);
  page.run(r.cache_mem[c].correct_err, 4940, 2, 16, 4);
  page.run(&r.drive[c].err_rtry, 5016, 1);
  for (size_t p = 0; p < 36; ++p) {
    page.run(&r.drive[c].drive[p % 6][p / 6], 5056 + 36 * p, 2, 12);
    page.run(&r.drive[c].drive[p % 6][p / 6].ov_correct_err, 5080 + 36 * p, 4, 3);
    page.run(&r.drive_err[c].drive[p % 6][p / 6].had_rec_limit, 6716 + 32 * p, 2, 14);
  }
  for (size_t port = 0; port < 4; ++port) {
    page.run(&r.h_spc[c].port[port].retry, 6360 + 16 * port, 1);
    page.run(&r.h_spc[c].port[port].err_threshold, 6366 + 16 * port, 2, 2, 4);
  }
  page.run(&r.d_spc[c].retry, 6424, 1);
  page.run(&r.d_spc[c].err_threshold, 6430, 2, 7, 4);
  page.run(&r.d_dma[c], 6456, 1, 3);
  for (size_t i = 0; i < 6; ++i) page.run(&r.d_dma[c].error[i], 6472 + 12 * i, 2, 4);
  page.run(&r.h_dma[c].err_rtry, 6552, 1);
  page.run(&r.h_dma[c].dma_errcnt, 6568, 2);
  page.run(&r.h_dma[c].bus_errcnt, 6572, 2, 2);
  page.run(&r.hontai[c].pctl_err, 6592, 2, 4);
  page.run(&r.hontai[c].ps, 6600, 2, 5);
  page.run(&r.shuuhen[c], 6628, 2, 4);
  page.run(&r.dual[c], 6648, 2, 3);
}

void expectKX330(const Source& page, StatisticalInformation& r, int c, size_t lus) {
  page.run(&r.controller[c].power_on, 16, 2, 2, 4);
  page.run(&r.controller[c].total_time, 24, 4, 2);
  for (size_t lu = 0; lu < lus; ++lu) {
    const size_t entry = (lu < 64 ? 64 : 63072) + 48 * (lu % 64);
    page.run(&r.h_command[c].lu[lu], entry, 4, 2);
    page.run(&r.com_status[c].lu[lu], entry + 12, 4, 7);
  }
  page.run(&r.cache[c], 3136, 4);
  page.run(&r.drive_rest[c], 57024, 2, 3);
  page.run(&r.cache_mem[c].battery, 57040, 2);
  page.run(&r.cache_mem[c].threshold, 57042, 1);
  page.run(r.cache_mem[c].correct_err, 57044, 2, 4, 4);
  page.run(&r.drive[c].err_rtry, 57072, 1);
  for (size_t p = 0; p < 100; ++p) {
    page.run(&r.drive[c].drive[p % 10][p / 10], 57120 + 48 * p, 2, 12);
    page.run(&r.drive[c].drive[p % 10][p / 10].ov_correct_err, 57144 + 48 * p, 4, 3);
    page.run(&r.drive_err[c].drive[p % 10][p / 10].had_rec_limit,
             (lus == 128 ? 66180 : 63108) + 48 * p, 2, 14);
  }
  for (size_t i = 0; i < 2; ++i) {
    page.run(&r.h_spc[c].port[i].retry, 61920 + 16 * i, 1);
    page.run(&r.h_spc[c].port[i].err_threshold, 61926 + 16 * i, 2, 2, 4);
    page.run(&r.d_dma[c].error[i], 62016 + 16 * i, 2, 4);
  }
  page.run(&r.d_spc[c].retry, 61952, 1);
  page.run(&r.d_spc[c].err_threshold, 61958, 2, 7, 4);
  page.run(&r.d_dma[c], 62000, 1, 3);
  page.run(&r.h_dma[c].err_rtry, 62048, 1);
  page.run(&r.h_dma[c].dma_errcnt, 62064, 2);
  page.run(&r.h_dma[c].bus_errcnt, 62068, 2, 2);
  page.run(&r.hontai[c].mpu_err, 62092, 2, 2);
  page.run(&r.hontai[c].ps, 62096, 2, 2);
  page.run(&r.shuuhen[c], 62124, 2, 4);
  page.run(&r.dual[c], 62144, 2, 3);
}

void expectKX440(sim::Statistics& statistics, StatisticalInformation& r, int c) {
  const auto kind = [&](int code) { return Source(statistics.image(c, code), 256 * c + code); };
  const Source general = kind(0x00), commands = kind(0x01), writes = kind(0x03),
               memory = kind(0x05), drives = kind(0x06), fpc = kind(0x08), dma = kind(0x09),
               hostDma = kind(0x0A), fibre = kind(0x0E), limits = kind(0x40);
  general.run(&r.controller[c].power_on, 16, 2);
  general.run(&r.controller[c].total_time, 24, 4, 2);
  general.run(&r.controller[c].total_time_rap_cnt, 32, 1, 2);
  general.run(&r.controller[c].lu_change, 36, 4);
  general.run(r.controller[c].procnt_time, 48, 4, 4);
  for (size_t lu = 0; lu < 512; ++lu) {
    commands.run(&r.h_command[c].lu[lu], 16 + 96 * lu, 4, 2);
    commands.run(&r.com_status[c].lu[lu], 24 + 96 * lu, 4, 6);
    commands.run(&r.com_status[c].lu[lu].rd_miss, 52 + 96 * lu, 4, 2);
  }
  writes.run(&r.writeafter[c].raid0_stripe_cnt, 16, 4);
  writes.run(&r.writeafter[c].raid5_stripe_cnt, 944, 4);
  limits.run(&r.drive_err[c].limit, 16, 2, 15);
  for (size_t x = 0; x < 15; ++x) {
    writes.run(r.writeafter[c].raid0_stripe_job[x], 32 + 4 * x, 4, 15, 60);
    writes.run(r.writeafter[c].raid5_stripe_job[x], 960 + 4 * x, 4, 15, 60);
    writes.run(r.writeafter[c].stripe_job_rmw[x], 1872 + 4 * x, 4, 15, 60);
    writes.run(r.writeafter[c].stripe_job_partial[x], 2784 + 4 * x, 4, 15, 60);
    for (size_t y = 0; y < 15; ++y) {
      const size_t entry = 720 * y + 48 * x;
      writes.run(&r.writeafter[c].pdev[x][y], 3696 + 480 * y + 32 * x, 4, 4);
      drives.run(&r.drive[c].drive[x][y], 16 + entry, 2, 12);
      drives.run(&r.drive[c].drive[x][y].ov_correct_err, 40 + entry, 4, 3);
      drives.run(r.drive[c].drive[x][y].drv_port_err, 52 + entry, 2, 4);
      limits.run(&r.drive_err[c].drive[x][y], 48 + entry, 4);
      limits.run(&r.drive_err[c].drive[x][y].had_rec_limit, 52 + entry, 2, 20);
    }
  }
  for (size_t i = 0; i < 2; ++i) {
    memory.run(&r.cache_mem[c].correct_err[i], 16 + 64 * i, 2);
    memory.run(r.cache_mem[c].segment[i], 18 + 64 * i, 2, 18);
    fpc.run(&r.d_fpc[c].fpc[i], 32 + 16 * i, 2, 6);
    dma.run(&r.d_dma[c].error[i], 32 + 16 * i, 2, 4);
    fibre.run(&r.fibre[c].Install[i], 16 + 608 * i, 4, 69);
    fibre.run(&r.fibre[c].Pson[i], 320 + 608 * i, 4, 69);
  }
  memory.run(&r.cache_mem[c].threshold, 144, 1);
  hostDma.run(&r.h_dma[c].dma_errcnt, 32, 2);
  hostDma.run(&r.h_dma[c].bus_errcnt, 36, 2, 2);
  kind(0x02).run(&r.cache[c], 16, 4, 4);
  kind(0x04).run(&r.drive_rest[c], 16, 2, 3);
  kind(0x0B).run(&r.hontai[c].pci_err, 16, 2, 4);
  kind(0x0B).run(&r.hontai[c].auto_reset, 24, 2, 2);
  kind(0x0D).run(&r.dual[c], 16, 2, 3);
  kind(0x0F).run(&r.unit[c], 16, 2, 5);
}

TEST(Statistics, OfAKX220ComeInOneResultPerControllerEvenWhenSingle) {
  Fixture f{{.revision = "0409/A", .dual = false}};
  const auto expected = std::make_unique<StatisticalInformation>();
  for (const int c : {0, 1}) expectKX220(Source(f.statistics.image(c), c), *expected, c);
  ASSERT_EQ(f.read(0x103), 0U);
  EXPECT_EQ(firstDifference(f.info, *expected), -1);
  ASSERT_THAT(f.requests(), SizeIs(2));
  EXPECT_EQ(f.requests()[0].data.hex(), "F7 00 00 02 03 00");
  EXPECT_EQ(f.requests()[1].data.hex(), "F7 00 00 02 03 80");
  EXPECT_THAT(f.array->commands(Op::ModeSense), SizeIs(1));  // the status alone

  f.array->inject({.op = Op::Diagnostic, .editReply = sim::cutTo(6650)});
  ASSERT_EQ(f.read(), 0U);
  EXPECT_EQ(f.info.dual[0].other_correct, expected->dual[0].other_correct);
  EXPECT_EQ(f.info.dual[0].other_dual, -1);
}

TEST(Statistics, OfAKX330AreJoinedFromThreePieces) {
  for (const sim::Profile& profile : {kKX330Scsi, kKX330With128Lus}) {
    Fixture f{profile};
    const auto expected = std::make_unique<StatisticalInformation>();
    for (const int c : {0, 1}) {
      expectKX330(Source(f.statistics.image(c), c), *expected, c, profile.lu128() ? 128 : 64);
    }
    ASSERT_EQ(f.read(1), 0U);
    EXPECT_EQ(firstDifference(f.info, *expected), -1) << profile.revision;
    ASSERT_THAT(f.requests(), SizeIs(6));
    EXPECT_EQ(f.requests()[5].data.hex(), profile.lu128() ? "F7 00 00 08 01 FE 78 00 00 02 00 80"
                                                          : "F7 00 00 08 01 FF 78 00 00 02 00 80");
    EXPECT_THAT(f.array->commands(Op::ModeSense), SizeIs(profile.lu128() ? 3 : 1));

    f.array->inject({.op = Op::Diagnostic, .editReply = [](sim::Image& r) { r.put8(9, 0x01); }});
    EXPECT_EQ(f.read(), 0x40000U);
  }
}

TEST(Statistics, OfAKX440ComeKindByKind) {
  Fixture f{kKX440Fibre};
  const auto expected = std::make_unique<StatisticalInformation>();
  for (const int c : {0, 1}) {
    expectKX440(f.statistics, *expected, c);
    for (const auto& [kind, least] : kKinds) f.statistics.image(c, kind).resize(least);
  }
  ASSERT_EQ(f.read(2), 0U);
  EXPECT_EQ(firstDifference(f.info, *expected), -1);

  sim::Image kinds;
  for (const sim::Command& request : f.requests()) kinds.push_back(request.data.at(5));
  EXPECT_EQ(kinds.hex(16), "00 01 01 02 03 04 05 06 08 09 0A 0B 0D 0E 0F 40");
  EXPECT_EQ(f.requests()[18].data.hex(), "F7 00 00 08 02 01 78 00 00 01 00 80");
}

TEST(Statistics, AKX440ResultThatIsOneByteShortFillsNothingOfItsKind) {
  Fixture f{kKX440Fibre};
  const auto empty = std::make_unique<StatisticalInformation>();
  for (const auto& [kind, least] : kKinds) {
    sim::Image& result = f.statistics.image(0, kind);
    result.assign(least - 1, 0x11);
    EXPECT_EQ(f.read(), 0x40000U) << kind;
    EXPECT_EQ(firstDifference(f.info, *empty), -1) << kind;
    result.assign(least, 0);
  }
}

TEST(Statistics, OnlyABusyKX440IsAskedAgain) {
  {
    Fixture f{kKX440Fibre};
    f.array->inject({.page = 0xF7, .times = 2, .status = kBusy});
    EXPECT_EQ(f.read(), 0U);
    EXPECT_THAT(f.requests(), SizeIs(34));
    EXPECT_THAT(takePauses(), ElementsAre(1, 1));

    f.array->clearLog();
    f.array->inject({.page = 0xF7, .times = sim::kAlways, .status = kBusy});
    EXPECT_EQ(f.read(), 0x01059600U);
    EXPECT_THAT(f.requests(), SizeIs(6));
    EXPECT_THAT(takePauses(), SizeIs(5));
  }
  Fixture f{kKX330Fibre};
  f.array->inject({.page = 0xF7, .status = kBusy});
  EXPECT_EQ(f.read(), 0x01059600U);
  EXPECT_THAT(f.requests(), SizeIs(1));
}

TEST(Statistics, AreSummedOverTheMembersOfAUnifiedUnit) {
  for (const sim::Profile& profile : {kKX330Fibre, kKX330With128Lus, kKX440Fibre}) {
    SCOPED_TRACE(profile.revision);
    Fixture f{profile};
    f.array->family<sim::Options>().enable(7);
    f.statistics.setCommands(1, 4, {.reads = 10, .writes = 0x7FFFFFFF, .readHits = 3});
    f.statistics.setCommands(1, 5, {.reads = 32, .writes = 0x80000003, .readHits = 4});
    f.statistics.setCommands(1, 6, {.reads = 100});
    f.statistics.setCommands(1, 63, {.reads = 7, .writeHits = 9});
    f.unified.addParent(4, {4, 5});
    f.unified.addChild(5);
    f.unified.addParent(6, {5});  // without itself

    ASSERT_EQ(f.read(), 0U);
    const auto& commands = f.info.h_command_unite[1].lu;
    EXPECT_EQ(f.info.unite_option, 1);
    EXPECT_EQ(commands[4].read_count, 42);
    EXPECT_EQ(commands[4].write_count, 2);
    EXPECT_EQ(commands[5].read_count, 0);
    EXPECT_EQ(commands[6].read_count, 32);
    EXPECT_EQ(commands[63].read_count, 7);
    EXPECT_EQ(f.info.com_status_unite[1].lu[4].r_cache, 7);
    EXPECT_EQ(f.info.com_status_unite[1].lu[63].w_cache, 9);
    EXPECT_EQ(f.info.h_command_unite[0].lu[4].read_count, 0);

    // A count beyond the entry ends with the entry, whose unused slots name unit 0.
    f.statistics.setCommands(1, 0, {.reads = 1});
    f.unified.addParent(10, {}, profile.model() == sim::KX440 ? 0xFFFF : 0xFF);
    ASSERT_EQ(f.read(), 0U);
    EXPECT_EQ(commands[10].read_count, profile.model() == sim::KX440 ? 512
                                       : profile.lu128()             ? 136
                                                                     : 72);
  }
}

TEST(Statistics, AUnifiedSumLeavesOutForeignNumbersAndTheLastTwoCounters) {
  Fixture f{kKX440Fibre};
  f.array->family<sim::Options>().enable(7);
  for (const size_t lu : {1, 511}) f.statistics.image(0, 0x01).fill(16 + 96 * lu, 96, 0x01);
  f.statistics.setCommands(1, 0, {.reads = 5});  // lies where unit 512 of controller 0 would
  f.unified.addParent(0, {1, 511, 512, 0xFFFF});
  ASSERT_EQ(f.read(), 0U);
  EXPECT_EQ(f.info.h_command_unite[0].lu[0].read_count, 0x02020202);
  EXPECT_EQ(f.info.com_status_unite[0].lu[0].w_through, 0x02020202);
  EXPECT_EQ(f.info.com_status_unite[0].lu[0].rd_miss, 0);
  EXPECT_EQ(f.info.com_status_unite[0].lu[511].wr_spl, 0x01010101);
}

TEST(Statistics, SurviveAFailureOfTheUnifiedStep) {
  Fixture f{kKX330Fibre};
  f.array->family<sim::Options>().enable(7);
  f.statistics.setCommands(0, 2, {.reads = 5});
  for (const auto& [status, result] :
       {std::pair{kNoFeature, 0U}, {sim::invalidFieldInCommand(), 0x01052400U}}) {
    f.array->inject({.page = f.unified.key(), .status = status});
    EXPECT_EQ(f.read(), result);
    EXPECT_EQ(f.info.h_command[0].lu[2].read_count, 5);
    EXPECT_EQ(f.info.unite_option, 0);
  }
}

TEST(Statistics, ClearTheRecordOnceTheUnitIsFound) {
  Fixture f{{.revision = "0409/A", .dual = false}};
  EXPECT_EQ(KX_GetStatisticalInformation("other", 0, nullptr), 258U);
  EXPECT_EQ(KX_GetStatisticalInformation("other", 0, &f.info), 4U);
  EXPECT_EQ(KX_GetIntegrationStatisInfo(nullptr, 0, nullptr), 0U);
  EXPECT_NE(f.info.unite_option, 0);
  f.array.unplug(0);
  EXPECT_EQ(f.read(), 0x60000U);
  EXPECT_EQ(firstDifference(f.info, *std::make_unique<StatisticalInformation>()), -1);
}

}  // namespace
}  // namespace qelm::test
