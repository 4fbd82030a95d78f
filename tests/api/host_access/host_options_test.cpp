#include "host_array.h"

namespace qelm::test {
namespace {

TEST(HostOptions, OneGroupChangesOnlyItsSettableBits) {
  HostArray array;
  HGOptionInfo options{0x2000, {-1, -1}, -1};
  EXPECT_EQ(KX_SetHGOption(kUnit, 1, 1, 5, &options), 1283U);
  EXPECT_EQ(array->changesSent(), 0U);

  array.hosts().addGroup(1, 1, 5, "web").options = {0x800, 0x40, 0x80000000, 1};
  ASSERT_EQ(KX_SetHGOption(kUnit, 1, 1, 5, &options), 0U);
  EXPECT_EQ(array.sent(0x3E18).hex(6328, 16), "00 00 20 00 00 00 00 40 80 0B 07 6E 1E 00 00 01");
  ASSERT_EQ(KX_GetHGOption(kUnit, 1, 1, 5, &options), 0U);
  EXPECT_EQ(options.option, 0x2000);
  EXPECT_EQ(options.option2[0], 0x40);
  EXPECT_EQ(static_cast<uint32_t>(options.option2[1]), 0x800B076EU);
  EXPECT_EQ(options.option3, 0x1E000001);

  EXPECT_EQ(KX_GetHGOption(kUnit, 1, 0, 5, &options), 1283U);
  EXPECT_EQ(options.option, 0);
}

TEST(HostOptions, AllGroupsAreWrittenWhateverTheSecuritySwitches) {
  HostArray array;
  array.hosts().port(0, 1).groupSecurity = 1;
  auto options = filled<HGOption>();
  options->ctl[1].port[1].security = 1;
  options->ctl[1].port[1].hg[127] = {0x1000, {-1, -1}, -1};
  ASSERT_EQ(KX_SetHGOptionAll(kUnit, options.get()), 0U);
  EXPECT_EQ(array.sent(0x3E18).u8(7), 0x02);
  EXPECT_EQ(array.sent(0x3E18).hex(8280), "00 00 10 00 00 00 00 00 00 0B 07 6E 1E 00 00 00");

  options = readRecord(KX_GetHGOptionAll);
  EXPECT_EQ(options->HostGroupValid, 1);
  EXPECT_EQ(options->ctl[0].port[1].security, 1);
  EXPECT_EQ(options->ctl[1].port[1].security, 0);
  EXPECT_EQ(options->ctl[1].port[1].hg[127].option2[1], 0xB076E);
}

TEST(HostOptions, ThePortsCommonOptionNeedsNewerMicrocode) {
  for (const bool newer : {false, true}) {
    HostArray array{newer ? "0651/M" : "0651/L"};
    array.hosts().port(1, 0).commonOption = 5;
    PortOption options{};
    options.ctl[1] = {.lip_mode = {-1, 0x2000}, .port_common_opt = {-1, 0}};
    ASSERT_EQ(KX_SetPortOption(kUnit, &options), 0U);
    EXPECT_EQ(array.sent(0x3E18).hex(4168, 8),
              newer ? "E0 00 00 00 80 00 00 00" : "E0 00 00 00 00 00 00 05");
    ASSERT_EQ(KX_GetPortOption(kUnit, &options), 0U);
    EXPECT_EQ(options.ctl[1].lip_mode[0], 0xE000);
    EXPECT_EQ(options.ctl[1].lip_mode[1], 0x2000);
    EXPECT_EQ(options.ctl[1].port_common_opt[0], newer ? INT32_MIN : 0);
  }
}

}  // namespace
}  // namespace qelm::test
