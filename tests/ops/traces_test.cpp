#include "sim/families/traces.h"

#include <filesystem>
#include <memory>

#include <gmock/gmock.h>
#include <qelm/traces.h>

#include "core/bytes.h"
#include "ops/traces/pieces.h"
#include "sim/families/memory.h"
#include "support/fake_clock.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

using sim::Image;
using sim::Traces;
using testing::ElementsAre;
using testing::IsEmpty;

Image pattern(size_t length) {
  Image bytes(length);
  for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(i % 251);
  return bytes;
}

Image imageOf(std::string_view text) { return {text.begin(), text.end()}; }

// The diagnostic requests since the last call.
std::vector<std::string> takeRequests(TestArray& array) {
  std::vector<std::string> requests;
  for (const auto& command : array->commands(Op::Diagnostic)) {
    requests.push_back(command.data.hex());
  }
  array->clearLog();
  return requests;
}

TEST(AutoDump, ReadsTheStamp) {
  TestArray array{kKX220Scsi};
  AutoDump dump{};
  for (const auto& [yearAndMonth, year] :
       {std::pair{"0400", 0}, {"8912", 2089}, {"9001", 1990}, {"0403", 2004}}) {
    array->family<Traces>().dump[1] =
        Image::fromHex(yearAndMonth + std::string{"05 130406 0000 01020304"});
    EXPECT_EQ(KX_GetAutoDump(kUnit, 1, &dump), 0U);
    EXPECT_EQ(dump.year, year);
  }
  EXPECT_THAT(dump, testing::FieldsAre(2004, 3, 5, 13, 4, 6, 0x01020304));
  EXPECT_EQ(takeRequests(array).back(), "F6 00 00 06 00 10 00 00 00 80");

  array->inject({.page = 0xF6, .editReply = sim::cutTo(27)});
  EXPECT_EQ(KX_GetAutoDump(kUnit, 0, &dump), 0x40000U);
  EXPECT_EQ(dump.year, 2004);
  EXPECT_EQ(KX_GetAutoDump(nullptr, 2, nullptr), 4U);
  EXPECT_EQ(KX_GetAutoDump(kUnit, 2, nullptr), 259U);
  EXPECT_EQ(KX_GetAutoDump("unknown", 0, nullptr), 258U);
}

TEST(AutoDump, IsCopiedWholeOrReported) {
  TestArray array{kKX330Fibre};
  const Image dump = array->family<Traces>().dump[0] = pattern(32001);
  EXPECT_EQ(KX_OutputAutoDump(kUnit, 0, "dump"), 0U);
  EXPECT_TRUE(contentOf("dump") == asText(dump));
  EXPECT_THAT(takeRequests(array),
              ElementsAre("F6 00 00 06 7D 00 00 00 00 00", "F6 00 00 06 7D 00 00 01 00 00",
                          "F6 00 00 06 00 10 00 00 00 00"));

  array->inject({.page = 0xF6, .skip = 2, .editReply = [](Image& page) { ++page.at(21); }});
  EXPECT_EQ(KX_OutputAutoDump(kUnit, 0, "dump"), 274U);
  EXPECT_EQ(contentOf("dump").size(), dump.size());
  for (const auto& [skip, length] : {std::pair{0, 21}, {1, 15}, {2, 21}}) {
    array->inject({.page = 0xF6, .skip = skip, .editReply = sim::cutTo(length)});
    EXPECT_EQ(KX_OutputAutoDump(kUnit, 0, "dump"), 0x40000U) << skip;
  }
  EXPECT_EQ(KX_OutputAutoDump(kUnit, 0, "missing/dump"), 260U);
  EXPECT_EQ(KX_OutputAutoDump(kUnit, 1, "/dev/full"), 265U);
}

TEST(MemoryDump, CopiesTheVrsArea) {
  TestArray array{kKX330Fibre};
  auto& memory = array->family<sim::Memory>();
  memory.vrs = memory.store(0x80000000, pattern(32513));
  EXPECT_EQ(KX_CreateTraceFile2(kUnit, 0, "vrs"), 0U);
  EXPECT_TRUE(contentOf("vrs") == asText(pattern(32513)));
  EXPECT_THAT(takeRequests(array), ElementsAre("F3 00 00 00", "F2 00 00 06 80 00 00 00 7F 01",
                                               "F2 00 00 06 80 00 7F 00 00 02"));

  array->inject({.page = 0xF3, .editReply = sim::cutTo(55)});
  EXPECT_EQ(KX_CreateTraceFile2(kUnit, 0, "vrs"), 0x40000U);
  array->inject({.page = 0xF2, .skip = 1, .editReply = sim::cutTo(5)});
  EXPECT_EQ(KX_CreateTraceFile2(kUnit, 0, "vrs"), 0xFFFFFFFFU);
  EXPECT_EQ(KX_CreateTraceFile2(kUnit, 0, nullptr), 260U);
  EXPECT_EQ(KX_CreateTraceFile2(kUnit, 0, "/dev/full"), 265U);
  EXPECT_EQ(KX_CreateTraceFile2(kUnit, 1, "vrs"), 0U);
  EXPECT_EQ(contentOf("vrs"), "");
}

TEST(TraceFile, PausesForTheLargeKindsOnTheLan) {
  TestArray array{kKX220Scsi};
  for (const int kind : {253, -3, 255, -1}) {  // a kind goes out as its low byte
    array->family<Traces>().trace[{1, 2, kind & 0xFF}] = pattern(64001);
    EXPECT_EQ(KX_CreateTraceFile(kUnit, 2, kind, 1, "trace"), 0U);
    EXPECT_TRUE(contentOf("trace") == "KX220TRACE" + std::string{asText(pattern(64001))});
  }
  EXPECT_THAT(takePauses(), ElementsAre(2, 2, 2, 2));
  EXPECT_EQ(takeRequests(array).back(), "F8 00 00 08 02 FF 7D 00 00 02 00 80");

  for (const int kind : {26, 26 + 256, 26 - 256}) {
    EXPECT_EQ(KX_CreateTraceFile(kUnit, 0, kind, 0, nullptr), 258U) << kind;
  }
  EXPECT_EQ(KX_CreateTraceFile(kUnit, 0, 0, 0, nullptr), 260U);
  for (const auto& [path, result] : {std::pair{"trace", 0x01052400U}, {"/dev/full", 265U}}) {
    array->inject({.page = 0xF8, .status = sim::invalidFieldInCommand()});
    EXPECT_EQ(KX_CreateTraceFile(kUnit, 0, 0, 0, path), result);
  }
}

TEST(TraceFile, ComesInSmallPiecesOnASerialLineWhereOnlyWebTracesPause) {
  TestArray array{kKX330Scsi, sim::Link::Serial};
  array->family<Traces>().trace = {{{0, 0, 255}, pattern(2049)}, {{0, 0, 27}, Image(1025, 'w')}};
  EXPECT_EQ(KX_CreateTraceFile(kUnit, 0, 255, 0, "trace"), 0U);
  EXPECT_EQ(contentOf("trace"), asText(pattern(2049)));
  EXPECT_EQ(takeRequests(array).back(), "F8 00 00 08 00 FF 04 00 00 02 00 00");
  EXPECT_THAT(takePauses(), IsEmpty());

  const auto trace = std::make_unique<WebTrace>();
  EXPECT_EQ(KX_GetWebTrace(kUnit, trace.get()), 0U);
  EXPECT_EQ(trace->common_len, 13 * 81);
  EXPECT_THAT(takePauses(), ElementsAre(2));
}

TEST(Pieces, EndWithTheLastNumberThatARequestCanCarry) {
  for (const auto& [last, result] : {std::pair{65535, 0U}, {65536, 0x40000U}}) {
    int fetched = 0;
    const auto fetch = [&, end = last](int number) -> Outcome<DiagParam> {
      ++fetched;
      DiagParam page{kTraceDiag, 16};
      page.getBytes().set(14, number < end ? 0x80 : 0);
      return page;
    };
    EXPECT_EQ(readPieces({fetch}, [](Bytes) { return kSuccess; }), result);
    EXPECT_EQ(fetched, 65536);
  }
}

TEST(WebTrace, CutsRecordsIntoLinesAndAsksABusyArrayAgain) {
  TestArray array{{.revision = "0559/A", .dual = false}};
  Image common(32080, ' ');
  common.put(0, imageOf({"AB\0CD", 5}));
  common.put(160, imageOf("behind a blank record"));
  array->family<Traces>().trace = {{{0, 0, 27}, common}, {{1, 0, 28}, Image(80, '1')}};
  const sim::Status busy = sim::check(5, 0x9600);
  const auto trace = std::make_unique<WebTrace>();

  array->inject({.page = 0xF8, .skip = 1, .times = 5, .status = busy});
  EXPECT_EQ(KX_GetWebTrace(kUnit, trace.get()), 0U);
  EXPECT_THAT(takePauses(), ElementsAre(1, 1, 1, 1, 1));
  EXPECT_EQ(trace->common, "AB" + std::string(78, ' ') + '\n');
  EXPECT_EQ(trace->ctl1, std::string(80, '1') + '\n');
  EXPECT_THAT((std::array{trace->common_len, trace->ctl0_len, trace->ctl1_len}),
              ElementsAre(81, 0, 81));

  array->inject({.page = 0xF8, .skip = 3, .times = 6, .status = busy});
  EXPECT_EQ(KX_GetWebTrace(kUnit, trace.get()), 0x01059600U);
  EXPECT_STREQ(trace->common, "");
  EXPECT_EQ(KX_GetWebTrace(kUnit, nullptr), 258U);
}

TEST(WebTrace, TakesOnlyWhatFitsTheRecord) {
  for (const auto& [profile, common, ctl] :
       {std::tuple{kKX330Fibre, 2370 * 81, 148 * 81}, {kKX440Fibre, 1488 * 129, 93 * 129}}) {
    TestArray array{profile};
    const Image endless(300000, 'x');
    array->family<Traces>().trace = {{{0, 0, 27}, endless}, {{0, 0, 28}, endless}};
    const auto trace = std::make_unique<WebTrace>();
    EXPECT_EQ(KX_GetWebTrace(kUnit, trace.get()), 0U);
    EXPECT_EQ(trace->common_len, common);
    EXPECT_EQ(trace->ctl0_len, ctl);
    EXPECT_EQ(std::ssize(std::string_view{trace->ctl0}), ctl);
    EXPECT_EQ(takeRequests(array).size(), 6U + 1 + 1);
  }
}

TEST(TraceText, DecodesWhatItCollects) {
  TestArray array{kKX220Scsi};
  std::string text(QELM_TRACE_TEXT_SIZE + 1, '?');
  EXPECT_EQ(KX_GetTraceText(kUnit, 0, 14, 0, text.data()), 258U);
  EXPECT_EQ(KX_GetTraceText(kUnit, 0, 12, 0, nullptr), 258U);
  EXPECT_EQ(KX_GetTraceText(kUnit, 0, 12, 0, text.data()), 0U);
  EXPECT_STREQ(text.c_str(), "");
  EXPECT_THAT(array->commands(), IsEmpty());
  EXPECT_FALSE(std::filesystem::exists("traceb.log"));

  const auto seed = [&](int count, int records) {
    const Image record = Image::fromHex("0A 0B 0C 0D 00 00 00 1F 00 00 41 05 AB CD EF 12");
    Image ring(16);
    ring.put32(4, count);
    ring.put32(8, 16);
    for (int i = 0; i < records; ++i) ring.append(record);
    array->family<Traces>().trace[{1, 3, 6}] = ring;
  };
  const char* entry = "0A0B   0C0D   0000001F      05   ABCDEF12 \n";
  seed(1, 1);
  EXPECT_EQ(KX_GetTraceText(kUnit, 3, 6, 1, text.data()), 0U);
  EXPECT_STREQ(text.c_str(), entry);
  seed(2, 1);
  EXPECT_EQ(KX_GetTraceText(kUnit, 3, 6, 1, text.data()), 0x40000U);
  EXPECT_STREQ(text.c_str(), entry);
  seed(4000, 4000);
  EXPECT_EQ(KX_GetTraceText(kUnit, 3, 6, 1, text.data()), 0U);
  EXPECT_EQ(text.find('\0'), 143999U);
  EXPECT_EQ(text.back(), '?');
  EXPECT_EQ(contentOf("trace.log").size(), 4000U * 43);
}

TEST(Traces, RefuseOtherModelsWithoutContact) {
  const auto web = std::make_unique<WebTrace>();
  const struct {
    sim::Profile profile;
    std::function<KXResult()> call;
    unsigned result;
  } cases[] = {
      {kKX440Fibre, [] { return KX_OutputAutoDump(kUnit, 0, "file"); }, 279},
      {kKX440Fibre, [] { return KX_CreateTraceFile(kUnit, 0, 0, 0, "file"); }, 279},
      {kKX440Fibre, [] { return KX_CreateTraceFile2(kUnit, 0, "file"); }, 279},
      {kKX220Scsi, [] { return KX_CreateTraceFile2(kUnit, 0, "file"); }, 257},
      {kKX440Fibre, [] { return KX_GetTraceText(kUnit, 0, 99, 0, nullptr); }, 279},
      {kKX330Fibre, [] { return KX_GetTraceText(kUnit, 0, 99, 0, nullptr); }, 257},
      {kKX220Scsi, [&] { return KX_GetWebTrace(kUnit, web.get()); }, 257},
  };
  for (const auto& [profile, call, result] : cases) {
    TestArray array{profile};
    EXPECT_EQ(call(), result);
    EXPECT_THAT(array->commands(), IsEmpty());
  }
}

}  // namespace
}  // namespace qelm::test
