// The functions of the family together, and what each demands of an array.
#include <algorithm>
#include <functional>

#include "convert/host_access/addresses.h"
#include "host_array.h"

namespace qelm::test {
namespace {

TEST(HostAccess, ANewGroupIsMappedOnceSecurityAndMappingAreOn) {
  HostArray array;
  const HGConfig web{"web"};
  ASSERT_EQ(KX_CreateHG(kUnit, 1, 0, 5, &web), 0U);
  EXPECT_EQ(array.sent(0x3E35).hex(8368, 12), "01 00 00 00 00 00 00 00 77 65 62 00");

  const auto mapping = filled<LuMappingHGInfo>(0xFF);
  mapping->lu[0] = 300;
  array->clearLog();
  EXPECT_EQ(KX_CreateHG(kUnit, 1, 0, 5, &web), 1281U);
  EXPECT_EQ(KX_SetLuMappingList(kUnit, 1, 0, 5, 6, mapping.get()), 1283U);
  EXPECT_EQ(array->changesSent(), 0U);
  ASSERT_EQ(KX_SetWWNHGInformation(kUnit, oneHost().get()), 0U);
  EXPECT_EQ(KX_SetLuMappingList(kUnit, 1, 0, 5, 6, mapping.get()), 280U);
  ASSERT_EQ(KX_ChangeMappingMode(kUnit, 1), 0U);
  ASSERT_EQ(KX_SetLuMappingList(kUnit, 1, 0, 5, 6, mapping.get()), 0U);
  EXPECT_EQ(array.sent(0x3E80).hex(13, 3), "10 01 02");
  EXPECT_EQ(array.sent(0x3E80).hex(133646, 6), "FF FF 01 2C FF FF");

  int mode = 0;
  LuMappingHGInfo back{};
  ASSERT_EQ(KX_GetLuMappingList(kUnit, 1, 0, 5, &mode, &back), 0U);
  EXPECT_EQ(mode, 1);
  EXPECT_TRUE(std::ranges::equal(back.lu, mapping->lu));
  EXPECT_EQ(KX_GetLuMappingList(kUnit, 0, 1, 5, &mode, &back), 1283U);
  EXPECT_EQ(back.lu[0], -1);

  const HGConfig renamed{"Bob's ~8"};
  EXPECT_EQ(KX_ChangeHG(kUnit, 1, 0, 6, &renamed), 1282U);
  ASSERT_EQ(KX_ChangeHG(kUnit, 1, 0, 5, &renamed), 0U);
  const auto list = readRecord(KX_GetHGList);
  EXPECT_EQ(list->lun_manage, 1);
  EXPECT_EQ(list->ctl[1].port[0].security, 1);
  EXPECT_EQ(list->ctl[0].port[1].security, 0);
  EXPECT_EQ(list->ctl[1].port[0].hg[5].valid, 1);
  EXPECT_STREQ(list->ctl[1].port[0].hg[5].hgname, "Bob's ~8");
  EXPECT_EQ(list->ctl[1].port[1].hg[127].valid, 0);
}

TEST(HostAccess, EachFunctionHasItsGates) {
  const auto blank = []<class Record>(KXResult (*function)(const char*, Record*)) {
    return [function] { return function(kUnit, filled<std::remove_const_t<Record>>().get()); };
  };
  const HGConfig name{"a"};
  HGOptionInfo options{};
  LuMappingHGInfo mapping{};
  int mode = 0;
  const struct {
    std::function<KXResult()> call;
    KXResult onOldMicrocode;
    KXResult withoutOptions;
  } kCases[] = {
      {blank(KX_GetHGList), 257, 0},
      {[&] { return KX_CreateHG(kUnit, 0, 0, 1, &name); }, 257, 0},
      {[&] { return KX_ChangeHG(kUnit, 0, 0, 0, &name); }, 257, 0},
      {blank(KX_DeleteHGList), 257, 0},
      {blank(KX_InitHGList), 257, 0},
      {blank(KX_GetHGOptionAll), 0, 0},
      {blank(KX_SetHGOptionAll), 0, 0},
      {[&] { return KX_GetHGOption(kUnit, 0, 0, 0, &options); }, 0, 0},
      {[&] { return KX_GetHGOption(kUnit, 0, 0, 1, &options); }, 257, 283},
      {[&] { return KX_SetHGOption(kUnit, 0, 0, 1, &options); }, 257, 283},
      {blank(KX_GetPortOption), 0, 0},
      {blank(KX_SetPortOption), 0, 0},
      {blank(KX_GetLuMappingListAll), 0, 0},
      {blank(KX_SetLuMappingListAll), 0, 0},
      {[&] { return KX_GetLuMappingList(kUnit, 0, 0, 0, &mode, &mapping); }, 0, 0},
      {[&] { return KX_GetLuMappingList(kUnit, 0, 0, 1, &mode, &mapping); }, 257, 283},
      {[&] { return KX_SetLuMappingList(kUnit, 0, 0, 1, 0, &mapping); }, 257, 283},
      {[&] { return KX_ChangeMappingMode(kUnit, 0); }, 0, 0},
      {blank(KX_GetWWNInformation), 283, 283},
      {blank(KX_SetWWNInformation), 283, 283},
      {blank(KX_GetWWNHGInformation), 257, 283},
      {blank(KX_SetWWNHGInformation), 257, 283},
  };
  for (const std::string revision : {"0559/A", "0651/M", "0652"}) {
    TestArray array{{.revision = revision}};
    for (const auto& row : kCases) {
      SCOPED_TRACE(revision + " row " + std::to_string(&row - kCases));
      const KXResult expected = revision == "0559/A"   ? 279
                                : revision == "0651/M" ? row.onOldMicrocode
                                                       : row.withoutOptions;
      array->clearLog();
      EXPECT_EQ(row.call(), expected);
      EXPECT_TRUE(expected == 0 || array->changesSent() == 0);
      EXPECT_TRUE(expected != 279 || array->commands().empty());
    }
  }
}

TEST(HostAccess, BadArgumentsAreRefusedBeforeTheUnitIsLookedUp) {
  const TemporaryRoot root;
  const HGConfig name{"a"};
  HGOptionInfo options{};
  LuMappingHGInfo mapping{};
  int mode = 0;
  for (const auto [ctl, port, group] :
       {HostGroupId{-1, 0, 0}, {2, 0, 0}, {0, -1, 0}, {0, 2, 0}, {0, 0, -1}, {0, 0, 128}}) {
    EXPECT_EQ(KX_CreateHG(kUnit, ctl, port, group, &name), 258U);
    EXPECT_EQ(KX_ChangeHG(kUnit, ctl, port, group, &name), 258U);
    EXPECT_EQ(KX_GetHGOption(kUnit, ctl, port, group, &options), 258U);
    EXPECT_EQ(KX_SetHGOption(kUnit, ctl, port, group, &options), 258U);
    EXPECT_EQ(KX_GetLuMappingList(kUnit, ctl, port, group, &mode, &mapping), 258U);
    EXPECT_EQ(KX_SetLuMappingList(kUnit, ctl, port, group, 0, &mapping), 258U);
  }
  EXPECT_EQ(KX_GetLuMappingList(kUnit, 0, 0, 0, nullptr, &mapping), 258U);
  EXPECT_EQ(KX_CreateHG(kUnit, 0, 0, 1, nullptr), 258U);
  EXPECT_EQ(KX_SetWWNHGInformation(kUnit, nullptr), 258U);

  for (const char bad : std::string{"\\/:,;*?\"<>|`\x1F\x7F\xE9"}) {
    const HGConfig config{{'a', bad}};
    EXPECT_EQ(KX_CreateHG(kUnit, 0, 0, 1, &config), 1285U) << bad;
  }
  EXPECT_EQ(KX_CreateHG(kUnit, 0, 0, 1, filled<HGConfig>(0).get()), 1285U);
  EXPECT_EQ(KX_ChangeHG(kUnit, 0, 0, 1, filled<HGConfig>('a').get()), 1285U);
}

}  // namespace
}  // namespace qelm::test
