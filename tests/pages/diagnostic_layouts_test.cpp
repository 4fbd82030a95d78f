// What no interface function reaches: the layouts of the KX110.
#include <gtest/gtest.h>

#include "pages/diagnostic/memory.h"
#include "pages/diagnostic/statistics.h"

namespace qelm {
namespace {

TEST(MemoryPage, OfAKX110IsLittleEndianWithShorterBlocks) {
  const DiagParam page{createBytes(676), "0305"};
  page.getBytes().setLong(100, 0x01020304);
  page.getBytes().setLong(644, 0x2C010000);
  page.getBytes().set(20 + 112, 0xF3);
  page.getBytes().set(44 + 112, 5);
  visitDiagParamF2(page, [](const auto& memory) {
    EXPECT_EQ(memory.getBlockCount(), 6);
    EXPECT_EQ(memory.getHashTop(), 8320);
    EXPECT_EQ(memory.getHashEntry(), 0x04030201U);
    EXPECT_EQ(memory.getSegmentCount(), 300U);
    EXPECT_EQ(memory.getVdev(1), 3);
    EXPECT_EQ(memory.getQStatus(1), 5);
  });
}

TEST(StatisticsPage, OfAKX110HasItsOwnAreas) {
  const DiagParam page{createBytes(3736), "0305"};
  page.getBytes().setShort(10, 1);
  page.getBytes().setLong(80, 2);
  page.getBytes().setLong(436, 3);
  visitDiagParamF7(page, [](const auto& statistics) {
    EXPECT_EQ(statistics.getH_SCSIResetCount(), 1);
    EXPECT_EQ(statistics.getLUReadCount(3), 2U);
    EXPECT_EQ(statistics.getCacheWriteHitCount(3), 3U);
  });
}

}  // namespace
}  // namespace qelm
