#include "host_array.h"

namespace qelm::test {
namespace {

TEST(LuMappingTable, IsWrittenInModeOneAndClearedInAnyOther) {
  HostArray array;
  array.hosts().port(1, 1).groupSecurity = 1;
  auto table = filled<LuMapping>(0xFF);
  table->mapping_mode = 1;
  table->ctl[1].port[1].hg[127].lu[255] = 511;
  ASSERT_EQ(KX_SetLuMappingListAll(kUnit, table.get()), 0U);
  EXPECT_EQ(array.sent(0x3E80).hex(13, 5), "20 01 03 FF FF");
  EXPECT_EQ(array.sent(0x3E80).hex(262156), "FF FF 01 FF");

  table = readRecord(KX_GetLuMappingListAll);
  EXPECT_EQ(table->HostGroupValid, 1);
  EXPECT_EQ(table->ctrl_flag, 0);
  EXPECT_EQ(table->mapping_mode, 1);
  EXPECT_EQ(table->ctl[0].port[0].security, 0);
  EXPECT_EQ(table->ctl[1].port[1].security, 1);
  EXPECT_EQ(table->ctl[1].port[1].hg[127].lu[255], 511);

  table->mapping_mode = 2;
  table->ctl[0].port[0].hg[0].lu[0] = 65536;  // not written, so not refused
  ASSERT_EQ(KX_SetLuMappingListAll(kUnit, table.get()), 0U);
  EXPECT_EQ(array.sent(0x3E80).u8(14), 0);
  EXPECT_TRUE(array.sent(0x3E80).slice(16) == sim::Image(262144, 0xFF));
}

TEST(LuMappingTable, ANumberThatWouldShowAnotherUnitIsRefused) {
  HostArray array;
  array.hosts().mappingMode = 1;
  const auto table = readRecord(KX_GetLuMappingListAll);
  for (const int lu : {65536, -2}) {
    table->ctl[1].port[1].hg[0].lu[255] = lu;
    EXPECT_EQ(KX_SetLuMappingListAll(kUnit, table.get()), 258U);
    EXPECT_EQ(KX_SetLuMappingList(kUnit, 1, 1, 0, 0, &table->ctl[1].port[1].hg[0]), 258U);
  }
  EXPECT_EQ(array->changesSent(), 0U);
}

TEST(LuMappingTable, OnlyAChangeOfModeClearsIt) {
  HostArray array;
  array.hosts().map(0, 0, 0, 0, 7);
  array.hosts().controlFlag = 1;
  ASSERT_EQ(KX_ChangeMappingMode(kUnit, 4), 0U);
  EXPECT_EQ(array.sent(0x3E80).hex(14, 4), "01 01 00 07");
  ASSERT_EQ(KX_ChangeMappingMode(kUnit, 0), 0U);
  EXPECT_EQ(array.sent(0x3E80).hex(14, 4), "00 00 FF FF");
}

}  // namespace
}  // namespace qelm::test
