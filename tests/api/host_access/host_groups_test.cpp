#include "convert/host_access/host_groups.h"

#include "api/frame.h"
#include "host_array.h"

namespace qelm::test {
namespace {

TEST(HostGroups, DeletingIsAllOrNothingAndTakesTheGroupsSettingsAlong) {
  HostArray array;
  array.hosts().addGroup(0, 1, 3, "old").options[0] = 0x800;
  array.hosts().addGroup(0, 1, 4, "kept");
  array.hosts().map(0, 1, 3, 0, 7);
  array.hosts().addHost(0, 1, kNode, kPort, 3);

  DeleteHGList marks{};
  marks.ctl[0].port[1].hg[3] = 1;
  marks.ctl[0].port[1].hg[4] = 2;
  marks.ctl[1].port[1].hg[0] = 1;
  marks.ctl[1].port[1].hg[127] = 1;
  EXPECT_EQ(KX_DeleteHGList(kUnit, &marks), 1284U);
  marks.ctl[1].port[1].hg[0] = 0;
  EXPECT_EQ(KX_DeleteHGList(kUnit, &marks), 1282U);
  EXPECT_EQ(array->changesSent(), 0U);

  marks.ctl[1].port[1].hg[127] = 0;
  ASSERT_EQ(KX_DeleteHGList(kUnit, &marks), 0U);
  EXPECT_EQ(array.sent(0x3E35).slice(4208, 32), sim::Image(32));
  EXPECT_EQ(array.sent(0x3E35).hex(4240, 9), "01 00 00 00 00 00 00 00 6B");
  EXPECT_EQ(readRecord(KX_GetHGOptionAll)->ctl[0].port[1].hg[3].option, 0);
  EXPECT_EQ(readRecord(KX_GetLuMappingListAll)->ctl[0].port[1].hg[3].lu[0], -1);
  const WWNHostInfo host = readRecord(KX_GetWWNHGInformation)->ctl[0].port[1].wwn[0];
  EXPECT_EQ(host.hostflag, 2);
  EXPECT_EQ(host.hg_number, 0);  // the page still says 3
}

TEST(HostGroups, OnlyGroupZeroIsInitializedAndItKeepsItsName) {
  HostArray array;
  InitHGList marks{};
  marks.ctl[1].port[0].hg[0] = 1;
  marks.ctl[1].port[0].hg[1] = 1;
  EXPECT_EQ(KX_InitHGList(kUnit, &marks), 1286U);
  marks.ctl[1].port[0].hg[1] = 2;
  array.hosts().group(1, 0, 0).valid = false;
  EXPECT_EQ(KX_InitHGList(kUnit, &marks), 1282U);
  EXPECT_EQ(array->changesSent(), 0U);

  array.hosts().group(1, 0, 0).valid = true;
  ASSERT_EQ(KX_InitHGList(kUnit, &marks), 0U);
  EXPECT_EQ(array.sent(0x3E35).hex(8208, 12), "00 00 00 00 00 00 00 00 47 30 30 30");
  EXPECT_EQ(array.sent(0x3E35).u8(16), 1);
  EXPECT_EQ(KX_InitHGList(kUnit, &marks), 0U);
}

TEST(HostGroups, TheWholeTableIsClearedAndWrittenAgain) {
  HostArray array;
  array.hosts().addGroup(1, 1, 127, "last one");
  const auto list = readRecord(KX_GetHGList);
  const auto select = [](const ConverterPtr& converter) {
    return withInitializedUnit(kUnit, [&](Unit& unit) { return unit.modeSelect(*converter); });
  };
  ASSERT_EQ(select(HostGroupConverter::createHGAllDelete()), kSuccess);
  EXPECT_EQ(array.sent(0x3E35).slice(16), sim::Image(16384));
  ASSERT_EQ(select(HostGroupConverter::createHGListCreate(*list)), kSuccess);
  EXPECT_EQ(array.sent(0x3E35).text(16376, 9), "last one");
  EXPECT_EQ(std::memcmp(readRecord(KX_GetHGList).get(), list.get(), sizeof *list), 0);
}

}  // namespace
}  // namespace qelm::test
