#include <cstring>

#include <qelm/fibre.h>

#include "core/text.h"
#include "sim/families/options.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

using sim::Image;

// The records of both controllers, as the array has them.
class Ports {
 public:
  Ports() { EXPECT_EQ(get(), 0U); }

  FibreInformation& operator[](size_t ctl) { return records_[ctl]; }
  KXResult get() { return KX_GetFibreInformation(kUnit, &records_[0], &records_[1]); }
  KXResult set() const { return KX_SetFibreInformation(kUnit, &records_[0], &records_[1]); }
  bool readBack() const {
    return std::memcmp(records_.data(), Ports{}.records_.data(), 2 * sizeof records_[0]) == 0;
  }

 private:
  std::vector<FibreInformation> records_{2};
};

// Fills port 1 of controller 1, and the last host entry there.
void changePort(FibreInformation& record, int host) {
  record.topology[1] = 3;
  copyText(record.port[1].n_port_id, "0000EF");
  FibreInformationSecurity& security = record.security[1];
  security.access_guard = 1;
  security.permission_count = 2;
  security.permission[host] = {"2000000000000001", "2100000000000002", "0102AB", {0x80, 0x01}};
}

TEST(Fibre, KX220SwapsItsMiddlePortsAndWritesTheOptionListBack) {
  TestArray array{kKX220Fibre};
  array->family<sim::Options>().enable(2);
  Ports ports;
  EXPECT_EQ(ports[0].lun_security + ports[1].lun_security, 2);
  EXPECT_STREQ(ports[1].port[1].node_name, "5000000000000006");
  EXPECT_STREQ(ports[1].port[2].port_name, "5000000000000105");
  EXPECT_STREQ(ports[1].security[3].permission[64].node_name, "");

  changePort(ports[1], 63);
  ports[1].sfc[1] = {"11111111", "22222222", "33333333", "44444444", "55555555", "09/20"};
  ASSERT_EQ(ports.set(), 0U);
  ASSERT_EQ(array->writes().size(), 2U);
  EXPECT_EQ(array->writes()[1].page, 0x3E01);
  const Image sent = array->lastWrite(0x38).body;
  EXPECT_EQ(sent.slice(8392, 24),
            Image::fromHex("11111111 22222222 33333333 55555555 0920 0000 44444444"));
  EXPECT_EQ(sent.hex(8665, 3), "00 00 EF");
  EXPECT_EQ(sent.hex(16488, 2), "01 02");
  EXPECT_EQ(sent.slice(17764, 20), Image::fromHex("2000000000000001 2100000000000002 00 0102AB"));
  EXPECT_EQ(sent.u8(19176), 3);
  EXPECT_EQ(sent.hex(22784, 2), "80 01");
  EXPECT_TRUE(ports.readBack());
}

TEST(Fibre, KX330InBothModes) {
  const struct {
    sim::Profile profile;
    sim::PageKey page;
    size_t security, host, topology, product;
    size_t lastBitmapByte;
  } cases[] = {{kKX330Fibre, 0x3E14, 12472, 16552, 16680, 16712, 7},
               {kKX330With128Lus, 0x3E2E, 15544, 20640, 20776, 20808, 15}};
  for (const auto& at : cases) {
    TestArray array{at.profile};
    array->page(at.page).image().put8(128, 1);
    array->page(at.page).image().put8(at.topology + 4, 9);
    Ports ports;
    EXPECT_EQ(ports[1].lun_security, 0);
    EXPECT_EQ(ports[1].security[1].all_lun_security, 1);
    EXPECT_EQ(ports[1].topology_ref[1], 9);

    ports[1].port[1] = {"1000000000000001", "1100000000000002", "", "0A0B0C", 4, 1, 5, 2};
    changePort(ports[1], 127);
    ports[1].security[1].security_chk_lv = 1;
    ports[1].security[1].permission[127].lun_security_bitmap[at.lastBitmapByte] = 0x01;
    copyText(ports[1].product_number, "0A1F");
    ASSERT_EQ(ports.set(), 0U);
    EXPECT_EQ(array->writes().size(), 1U);
    const Image sent = array->lastWrite(at.page).body;
    EXPECT_EQ(
        sent.slice(104, 32),
        Image::fromHex("1000000000000001 1100000000000002 000000EF 000A0B0C 01000000 04000500"));
    EXPECT_EQ(sent.hex(at.security, 3), "01 02 01");
    EXPECT_EQ(sent.slice(at.host, 22),
              Image::fromHex("2000000000000001 2100000000000002 00 0102AB 8001"));
    EXPECT_EQ(sent.u8(at.topology), 3);
    EXPECT_EQ(sent.hex(at.product, 2), "0A 1F");

    copyText(ports[0].product_number, "0A1F");  // controller 1's has won
    EXPECT_TRUE(ports.readBack());
  }
}

TEST(Fibre, ASmallKX330HasOnePort) {
  TestArray array{{.revision = "0559/A", .deviceType = 1}};
  Ports ports;
  EXPECT_STREQ(ports[1].port[0].node_name, "5000000000000002");
  EXPECT_STREQ(ports[1].port[1].node_name, "");
  EXPECT_EQ(ports.set(), 0U);
}

TEST(Fibre, KX440KeepsItsNamesAndTakesThePageInThreePieces) {
  TestArray array;
  Ports ports;
  changePort(ports[1], 127);
  ports[1].port[1] = {"changed", "", "0000ef", "", 4, 7, 5, 7};
  std::ranges::fill(ports[1].security[1].permission[127].lun_security_bitmap, 0xFF);
  ASSERT_EQ(ports.set(), 0U);
  EXPECT_EQ(array->commands(Op::ModeSelect).size(), 3U);
  const Image sent = array->lastWrite(0x3E83).body;
  EXPECT_EQ(
      sent.slice(112, 32),
      Image::fromHex("5000000000000003 5000000000000103 000000EF 00000000 00000000 00010502"));
  EXPECT_EQ(sent.slice(65632, 65).hex(62), "FF FF 00");
  EXPECT_EQ(sent.u8(67457), 4);
  EXPECT_EQ(sent.hex(67981, 3), "01 02 AB");

  ports[1].port[1] = {"5000000000000003", "5000000000000103", "0000EF", "000000", 4, 1, 5, 2};
  EXPECT_TRUE(ports.readBack());
}

TEST(Fibre, ABadRecordWritesNothing) {
  using Change = void (*)(FibreInformation&);
  const Change changes[] = {
      [](FibreInformation& r) { std::memset(&r, 0, sizeof r); },
      [](FibreInformation& r) { r.security[1].permission[63].lun_security_bitmap[8] = 1; },
      [](FibreInformation& r) { r.security[1].permission[63].port_name[15] = 'G'; },
      [](FibreInformation& r) { r.port[0].n_port_id[5] = '\0'; },
      [](FibreInformation& r) { r.sfc[3].fc_ph[2] = r.product_number[0] = '-'; },
      [](FibreInformation& r) { r.security[0].permission_count = 256; },
      [](FibreInformation& r) { r.topology[1] = -1; },
  };
  for (const sim::Profile& profile : {kKX220Fibre, kKX330Fibre}) {
    TestArray array{profile};
    for (const Change change : changes) {
      Ports ports;
      change(ports[1]);
      EXPECT_EQ(ports.set(), 258U);
    }
    EXPECT_EQ(array->changesSent(), 0U);
  }
}

TEST(Fibre, NeedsFibrePortsAndMicrocodeThatReportsThem) {
  for (const auto& [revision, result] : {std::pair{"0508/A", 267U}, {"0450/A", 257U}}) {
    TestArray array{{.revision = revision}};
    std::vector<FibreInformation> records(2);
    EXPECT_EQ(KX_GetFibreInformation(kUnit, &records[0], &records[1]), result);
    EXPECT_EQ(KX_SetFibreInformation(kUnit, &records[0], &records[1]), result);
    EXPECT_EQ(KX_GetFibreInformation(kUnit, &records[0], nullptr), 258U);
    EXPECT_EQ(array->changesSent(), 0U);
  }
}

}  // namespace
}  // namespace qelm::test
