#include "host_array.h"

namespace qelm::test {
namespace {

TEST(WwnSecurity, PermissionsAreWrittenWholeAndLeaveTheGroupsAlone) {
  HostArray array;
  array.options().install(10);
  array.hosts().addHost(0, 1, kNode, kPort, 9).nickname = "db";
  auto security = readRecord(KX_GetWWNInformation);
  WWNPortInfo& port = security->ctl[0].port[1];
  EXPECT_EQ(security->lun_security_opt, 1);
  EXPECT_EQ(port.permission_count, 1);
  EXPECT_STREQ(port.permission[0].port_name, kPort);

  for (const int count : {-1, 129, 256}) {
    port.permission_count = count;
    EXPECT_EQ(KX_SetWWNInformation(kUnit, security.get()), 258U);
  }
  port.permission_count = 2;
  port.permission[127].port_name[15] = '\0';
  EXPECT_EQ(KX_SetWWNInformation(kUnit, security.get()), 258U);
  port.permission[127].port_name[15] = '0';
  for (char* name : {port.permission[0].node_name, port.permission[0].port_name}) {
    name[16] = '1';
    EXPECT_EQ(KX_SetWWNInformation(kUnit, security.get()), 258U);
    name[16] = '\0';
  }
  EXPECT_EQ(array->changesSent(), 0U);

  port.lun_security = 1;
  port.permission[0].lun_security_bitmap[0] = 0xF4;
  port.permission[0].lun_security_bitmap[63] = 0x01;
  security->ctl[1].port[1].security_chk_lv = 1;
  ASSERT_EQ(KX_SetWWNInformation(kUnit, security.get()), 0U);
  const sim::Image& sent = array.sent(0x3E81);
  EXPECT_EQ(sent.hex(16416, 4), "01 02 00 01");
  EXPECT_EQ(sent.hex(16432, 17), "20 00 00 00 C9 00 00 01 10 00 00 00 C9 00 00 01 F4");
  EXPECT_EQ(sent.hex(16511, 11), "01 64 62 00 00 00 00 00 00 03 09");
  EXPECT_EQ(sent.hex(49216, 4), "00 00 01 00");
  EXPECT_EQ(std::memcmp(readRecord(KX_GetWWNInformation).get(), security.get(), sizeof *security),
            0);

  array.options().install(2);
  EXPECT_EQ(KX_GetWWNInformation(kUnit, security.get()), 283U);
  EXPECT_EQ(port.permission_count, 0);
}

TEST(WwnSecurity, NoPermissionReachesBeyondTheArraysLogicalUnits) {
  HostArray array{"3653/A"};  // 128 of them
  const auto security = readRecord(KX_GetWWNInformation);
  WWNPermInfo& host = security->ctl[0].port[0].permission[0];
  host.lun_security_bitmap[15] = 0xFF;
  EXPECT_EQ(KX_SetWWNInformation(kUnit, security.get()), 0U);
  host.lun_security_bitmap[16] = 0x80;
  EXPECT_EQ(KX_SetWWNInformation(kUnit, security.get()), 258U);
}

TEST(WwnSecurity, HostsBeyondTheCountAreBlankedButKeepTheirBitmaps) {
  HostArray array;
  array.options().install(2);
  array.hosts().addHost(1, 0, kPort, kNode);
  array.hosts().addHost(1, 0, kNode, kPort, 9).bitmap[0] = 0x80;
  auto hosts = oneHost();
  hosts->ctl[1].port[0].wwn[1] = {"not", "checked", 3, 999, "a,b"};
  ASSERT_EQ(KX_SetWWNHGInformation(kUnit, hosts.get()), 0U);
  const sim::Image& sent = array.sent(0x3E81);
  EXPECT_EQ(sent.hex(32816, 4), "00 01 00 01");
  EXPECT_EQ(sent.hex(32832, 16), "20 00 00 00 C9 00 00 01 10 00 00 00 C9 00 00 01");
  EXPECT_EQ(sent.hex(32912, 10), "64 62 20 68 6F 73 74 31 03 05");
  sim::Image blank(128);
  blank[16] = 0x80;
  EXPECT_EQ(sent.slice(32960, 128), blank);

  hosts = readRecord(KX_GetWWNHGInformation);
  const WWNHGPortInfo& port = hosts->ctl[1].port[0];
  EXPECT_EQ(hosts->lun_manage, 1);
  EXPECT_EQ(port.security, 1);
  EXPECT_EQ(port.wwn_count, 1);
  EXPECT_STREQ(port.wwn[0].node_name, kNode);
  EXPECT_STREQ(port.wwn[0].wname, "db host1");
  EXPECT_EQ(port.wwn[0].hg_number, 5);
}

TEST(WwnSecurity, TheFibrePortPageShowsTheSameHosts) {
  HostArray array;
  ASSERT_EQ(KX_SetWWNHGInformation(kUnit, oneHost().get()), 0U);
  sim::Image fibre = array->page(0x3E83).read({});
  EXPECT_EQ(fibre.hex(32944, 4), "00 01 00 00");
  EXPECT_EQ(fibre.hex(32960, 8), "20 00 00 00 C9 00 00 01");

  fibre.put8(32967, 0x02);
  ASSERT_FALSE(array->page(0x3E83).write({}, fibre).failed());
  const WWNHostInfo host = readRecord(KX_GetWWNHGInformation)->ctl[1].port[0].wwn[0];
  EXPECT_STREQ(host.node_name, "20000000C9000002");
  EXPECT_EQ(host.hg_number, 5);
}

TEST(WwnSecurity, AFaultyHostIsRefused) {
  using Port = WWNHGPortInfo;
  const struct {
    void (*spoil)(Port&);
    KXResult expected;
  } kCases[] = {
      {[](Port& p) { p.wwn_count = -1; }, 258},
      {[](Port& p) { p.wwn_count = 256; }, 258},
      {[](Port& p) { std::memset(p.wwn[0].node_name, '0', 16); }, 1287},
      {[](Port& p) { p.wwn[0].node_name[16] = '1'; }, 1287},
      {[](Port& p) { p.wwn[0].port_name[15] = '\0'; }, 1288},
      {[](Port& p) { p.wwn[0].port_name[16] = '1'; }, 1288},
      {[](Port& p) { p.wwn[0].port_name[3] = 'G'; }, 258},
      {[](Port& p) { p.wwn[0].hostflag = 0; }, 258},
      {[](Port& p) { p.wwn[0].wname[0] = '*'; }, 1285},
      {[](Port& p) { p.wwn[0].wname[8] = 'x'; }, 1285},
      {[](Port& p) { p.wwn[0].hg_number = 256; }, 258},
      {[](Port& p) { p.wwn[0].hg_number = -2; }, 258},
      {[](Port& p) { p.wwn[0].hg_number = -1; }, 0},
      {[](Port& p) { p.wwn[0].hg_number = 256, p.wwn[0].hostflag = 2; }, 0},
      {[](Port& p) { p.wwn[0].wname[0] = '\0'; }, 0},
  };
  HostArray array;
  for (const auto& row : kCases) {
    SCOPED_TRACE(&row - kCases);
    const auto hosts = oneHost();
    row.spoil(hosts->ctl[1].port[0]);
    array->clearLog();
    EXPECT_EQ(KX_SetWWNHGInformation(kUnit, hosts.get()), row.expected);
    EXPECT_EQ(array->changesSent() > 0, row.expected == 0);
  }
}

}  // namespace
}  // namespace qelm::test
