#include <gtest/gtest.h>

#include "pages/diagnostic/auto_dump.h"
#include "pages/diagnostic/drive_command.h"
#include "pages/diagnostic/floppy_test.h"
#include "pages/diagnostic/trace.h"
#include "pages/replies/target_status.h"
#include "pages/status/status.h"
#include "sim/image.h"

namespace qelm {
namespace {

struct Summed : PageView {
  static constexpr int size = 16;
  static constexpr SumArea sumArea{8, 4, 12};
};

TEST(ModeParam, CheckSumsAreVerifiedOnSubPagesThreeToSix) {
  const ModePage page = makePage<ModeParam2, Summed>(createBytes(32), "0653");
  const Bytes body = page->getBody();
  body.fillBytes(0, sim::Image::fromHex("3E 00 0D 03 00 00 00 00 00 01 00 02"));
  EXPECT_TRUE(page->checkSum());  // no flag says that it has one

  page->setSum();
  EXPECT_EQ(hexText(body.getRange(7, 7)), "20000100020002");
  EXPECT_TRUE(page->checkSum());
  body.set(9, 7);
  EXPECT_FALSE(page->checkSum());
  body.set(7, 0x40);
  EXPECT_FALSE(page->checkSum());
  body.set(3, 0x09);
  EXPECT_TRUE(page->checkSum());
}

TEST(DiagParam, Requests) {
  EXPECT_EQ(hexText(createDiagParamF0(kKX220, 9, 5).getBytes()),
            "F000000C15001200"
            "0000FF0000000000");
  EXPECT_EQ(hexText(createDiagParamF0(kKX330, 11, 5).getBytes()),
            "F000001CB50001007FFFFFFF00000000"
            "00000000000012000000FF0000000000");
  EXPECT_EQ(hexText(createDiagParamF6(1, 2, 16).getBytes()), "F6000006001000020080");
  EXPECT_EQ(hexText(createDiagParamF8(1, 2, 0x100, 3, 1).getBytes()), "F80000080102010000030080");
  EXPECT_EQ(hexText(DiagParamFC::create().getBytes().getRange(0, 6)), "FC00000C0100");
}

TEST(StatusPage, FindsThePositionThatASpareStandsInFor) {
  const OwnedBytes body{240};
  body.fillBytes(94, sim::Image{2, 5, 255, 255});
  body.setShort(64, 0x0001);
  body.setShort(50, 0x0010);  // row 1, port 3
  const auto resto = [&](Revision micro, int spare) {
    const auto [status, row, port] = ModeParam33{{body, micro}}.getRestoStatus(spare);
    return std::array{status, row, port};
  };
  EXPECT_EQ(resto("0404", 0), (std::array{0x8001, 2, 5}));
  EXPECT_EQ(resto("0404", 1), (std::array{0xFFFF, 255, 255}));
  EXPECT_EQ(resto("0403", 0), (std::array{0x10, 1, 3}));

  body.set(31, 0x50);
  EXPECT_EQ((ModeParam33{{body, "0307"}}.getDataStatus(0, 0)), 0x21);
}

TEST(PageView, IsInFibreModeOnAnyModelAfterTheKX110) {
  const OwnedBytes body{8};
  for (const auto& [micro, fibre] : {std::pair{"0455", true},
                                     {"0655/A", true},
                                     {"0755", true},
                                     {"0355", false},
                                     {"0545", false},
                                     {"", false}}) {
    EXPECT_EQ(PageView(body, micro).isFibreMode(), fibre) << micro;
  }
}

TEST(ParamTarget, SearchesThePortsThatArePresent) {
  OwnedBytes reply{92};
  reply.setShort(2, 88);
  reply.fillBytes(10, sim::Image{0x05, 0x04});        // ports 0 and 2; port 2 has several IDs
  reply.set(33, 7);                                   // the ID of absent port 1
  reply.fillBytes(54, sim::Image{0x02, 0x00, 3, 9});  // of its entries 3 and 9, only 9 is on
  const ParamTarget target{std::move(reply)};
  EXPECT_EQ(target.getKXType(), 1);
  EXPECT_EQ(target.getTargetID(1), 0);
  EXPECT_EQ(target.getTargetID(2, 0), -1);
  EXPECT_EQ(target.getTargetID(ParamTarget::kAny, ParamTarget::kAny), 9);
}

}  // namespace
}  // namespace qelm
