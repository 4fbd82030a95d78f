#include "unit/unit.h"

#include <gmock/gmock.h>
#include <qelm/raw_access.h>

#include "pages/diagnostic/floppy_test.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

using testing::ElementsAre;

TEST(Unit, FallsBackToControllerOneOnlyWhenControllerZeroIsGone) {
  const struct {
    sim::Fault fault;
    KXResult result;
    int current;
  } cases[] = {
      {{.times = 0}, 0, 0},
      {{.hangUpAt = 0}, 0, 1},
      {{.status = sim::check(2, 0x0400)}, 0, 1},
      {{.status = sim::check(2, 0x9501)}, 0x01029501, 0},
      {{.editReply = [](sim::Image& page) { page.put8(16 + 5, 1); }}, 5, 0},
      {{.editReply = [](sim::Image& page) { page.put8(16 + 176, 0); }}, 5, 0},
      {{.times = 2, .hangUpAt = 0}, 0x70000, 1},
  };
  for (const auto& [fault, result, current] : cases) {
    TestArray array;
    array->inject(fault);
    Unit unit{array.record()};
    EXPECT_EQ(KX_Initialize(&unit, QELM_ANY_CONTROLLER), result);
    EXPECT_EQ(unit.getCurrentController(), current) << result;
    EXPECT_EQ(unit.isValidController(0), current == 0) << result;
  }
}

TEST(Unit, RefusesAControllerThatIsNotRegistered) {
  const TestArray single{{.dual = false}};
  Unit withoutOne{single.record()};
  EXPECT_EQ(KX_Initialize(&withoutOne, 1), 259U);

  const TestArray dual;
  UnitParam record = dual.record();
  record.ctl0[0] = '\0';
  Unit withoutZero{record};
  EXPECT_EQ(KX_Initialize(&withoutZero, 0), 259U);
  EXPECT_EQ(KX_Initialize(&withoutZero, QELM_ANY_CONTROLLER), 0U);
}

TEST(Unit, LearnsItsLimitsFromTheArray) {
  const struct {
    sim::Profile profile;
    int ports, logicalUnits;
  } cases[] = {
      {kKX220Scsi, 4, 64},   {kKX220Fibre, 2, 64},          {{"0409/A", true, 3}, 2, 64},
      {kKX330Scsi, 1, 64},   {kKX330With128Lus, 2, 128},    {{"0559/A", true, 1}, 1, 64},
      {kKX440Fibre, 2, 512}, {{"0653/A", true, 2}, 1, 512},
  };
  for (const auto& [profile, ports, logicalUnits] : cases) {
    SCOPED_TRACE(profile.revision);
    const TestArray array{profile};
    Unit unit{array.record()};
    ASSERT_EQ(unit.initializeController(1), kSuccess);
    EXPECT_EQ(unit.getMicro().c_str(), profile.revision);
    EXPECT_EQ(unit.getMaxPort(), ports);
    EXPECT_EQ(unit.getMaxLU(), logicalUnits);
  }
}

// Puts a mark into byte 6 of each page, and notes which pages it was shown.
class Marker final : public StructConverter {
 public:
  explicit Marker(std::vector<PageId> pages) : StructConverter(std::move(pages)) {}

  bool isSyncCache() const override { return true; }
  Result paramToStruct(Pages pages) override {
    for (const ModeParam* page : pages) shown.push_back(page ? page->getExtPageCode() : -1);
    return kSuccess;
  }
  Result structToParam(Pages pages) override {
    for (const ModeParam* page : pages) page->getBody().set(6, 0x5A);
    return kSuccess;
  }

  std::vector<int> shown;
};

class Drivers : public testing::Test {
 protected:
  Drivers() {
    array->addPage(0x3E70, 8);
    array->addPage(0x3E71, 8);
  }

  TestArray array;
  Unit unit{array.record()};
};

TEST_F(Drivers, AReadGoesOnOnlyPastAnOptionalPage) {
  Marker tolerant{{subPage(0x70), subPage(0x7F).optional(), subPage(0x71)}};
  EXPECT_EQ(unit.modeSense(tolerant, 1), kSuccess);
  EXPECT_THAT(tolerant.shown, ElementsAre(0x70, -1, 0x71));
  EXPECT_EQ(tolerant.getError(1), 0x01052400U);
  EXPECT_EQ(array->commands().back().controller, 1);

  Marker strict{{subPage(0x7F), subPage(0x71)}};
  EXPECT_EQ(unit.modeSense(strict), 0x01052400U);
  EXPECT_TRUE(strict.shown.empty());
  EXPECT_EQ(strict.getReqSense().value().getSenseCode(), 0x2400);

  Marker greedy{std::vector(31, subPage(0x70))};
  EXPECT_EQ(unit.modeSense(greedy), kInvalidArgument);
}

TEST_F(Drivers, AWriteReadsAllThenFlushesThenWritesInOrder) {
  Marker converter{{subPage(0x70), subPage(0x71).ofLun(300)}};
  array->inject({.op = Op::SynchronizeCache, .status = sim::check(2, 0x9501)});
  EXPECT_EQ(unit.modeSelect(converter), kSuccess);
  std::vector<Op> order;
  for (const sim::Command& command : array->commands()) order.push_back(command.op);
  EXPECT_THAT(order, ElementsAre(Op::ModeSense, Op::ModeSense, Op::SynchronizeCache, Op::ModeSelect,
                                 Op::ModeSelect));
  const sim::Command& last = array->commands().back();
  EXPECT_EQ(last.lun, 300);
  EXPECT_EQ(last.cdb.hex(), "55 11 00 00 00 00 00 00 18 80");
  EXPECT_EQ(last.data.hex(),
            "00 00 00 00 00 00 00 08 00 00 00 00 00 00 00 00 3E 00 05 71 00 00 5A 00");

  array->clearLog();
  array->inject({.op = Op::ModeSelect, .status = sim::invalidFieldInData()});
  EXPECT_EQ(unit.modeSelect(converter), 0x01052600U);
  EXPECT_EQ(array->changesSent(), 1U);
}

TEST_F(Drivers, SenseIsFetchedForTheLogicalUnitThatFailed) {
  Marker converter{{subPage(0x70).ofLun(300)}};
  array->inject({.status = sim::check(3, 0x1100), .senseOnRequest = true});
  EXPECT_EQ(unit.modeSense(converter), 0x01031100U);
  EXPECT_EQ(array->commands(Op::RequestSense).at(0).lun, 300);
}

class ThreePieces final : public DiagnosticConverter {
 public:
  int getSeparateCount() const override { return 3; }
  std::optional<DiagParam> getSendDiag(int) const override { return DiagParamFC::create(); }
  Result paramToStruct(const DiagParam& result) override {
    joined = hexText(result.getBytes().getRange(15));
    return kSuccess;
  }

  std::string joined;
};

TEST_F(Drivers, DiagnosticPiecesAreJoinedBehindOneHeader) {
  array->onDiagnostic(0xFC, [piece = 0](const sim::Command&) mutable {
    ++piece;
    sim::Image result(piece == 2 ? 16 : 18, static_cast<uint8_t>(piece));
    result.put8(0, 0xFC);
    return result;
  });
  ThreePieces converter;
  EXPECT_EQ(unit.diagnostic(converter), kSuccess);
  EXPECT_EQ(converter.joined, "0101010303");

  array->inject({.editReply = [](sim::Image& result) { result.put8(0, 0xF8); }});
  EXPECT_EQ(unit.diagnostic(converter), kProtocolError);
}

}  // namespace
}  // namespace qelm::test
