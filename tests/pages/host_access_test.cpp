#include "pages/host_access/command_devices.h"
#include "pages/host_access/host_groups.h"
#include "pages/host_access/host_ports.h"
#include "pages/host_access/lu_mapping.h"
#include "pages/host_access/wwn_security.h"
#include "support/page_cases.h"

namespace qelm::test {
namespace {

constexpr char kName[] = "1122334455aabbCC";
const sim::Image kBitmap(64, 0xEE);

TEST(HostAccessPages, GettersReadTheirFields) {
  // clang-format off
  expectReads({
      {CALL(ModeParam3E14, getSecurityAllLUNSecurity(1, 1)), 128,    "07",        7},
      {CALL(ModeParam3E14, getPortReferSpeed(1, 1)),         135,    "07",        7},
      {CALL(ModeParam3E20, getSequenceNumber()),             20,     "3132333435", "1234"},
      {CALL(ModeParam3E28, getLUMapping(5)),                 7,      "01",        1},
      {CALL(ModeParam3E2E, getTopologyRefInfo(1, 1)),        20780,  "07",        7},
      {CALL(ModeParam3E2E, getProductNumber()),              20808,  "1234",      "1234"},
      {CALL(ModeParam3E35, getSecurity()),                   8,      "12",        0x12},
      {CALL(ModeParam3E80, getSecurity()),                   13,     "12",        0x12},
      {CALL(ModeParam3E80, getLuMapping(1, 1, 127, 255)),    262158, "FFFF",      -1},
      {CALL(ModeParam3E80, getLuMapping(1, 0, 1, 1)),        131602, "01FF",      511},
      {CALL(ModeParam3E81, getHostFlag(0, 1, 0)),            16520,  "01",        1},
      {CALL(ModeParam3E81, getHGNumber(0, 1, 0)),            16521,  "7F",        127},
      {CALL(ModeParam3E83, getPortName(1, 1)),               112,    "1122334455AABBCC", "1122334455AABBCC"},
      {CALL(ModeParam3E83, getPortReferSpeed(0, 0)),         47,     "07",        7},
  });
  // clang-format on
}

TEST(HostAccessPages, SettersChangeTheirFieldsAlone) {
  // clang-format off
  expectWrites({
      {CALL(ModeParam38,        setSFCFirmwarePOST(1, 3, "0102030405")),      8444,   "",       "01020304"},
      {CALL(ModeParam38,        setPortPortAddress(1, 3, "0a1b2c")),          8697,   "",       "0A1B2C"},
      {CALL(ModeParam38,        setSecurityNode(1, 3, 63, kName)),            19060,  "",       "1122334455AABBCC"},
      {CALL(ModeParam38,        setSecurityPortAddress(1, 3, 63, "0a1b2c")),  19077,  "",       "0A1B2C"},
      {CALL(ModeParam38,        setTopologyInfo(1, 3, 5)),                    19192,  "",       "05"},
      {CALL(ModeParam38,        setSecurityBitmap(1, 3, 63, kBitmap)),        23296,  "",       std::string(16, 'E')},
      {CALL(ModeParam38,        setLUMappingInfo(1, 1, 15, 63, 9)),           4103,   "",       "09"},
      {CALL(ModeParam38,        setLUMappingInfo(3, 1, 15, 63, 9)),           8199,   "",       "09"},
      {CALL(ModeParam38,        setFDBackup(0x80)),                           3,      "",       "80"},
      {CALL(ModeParam38,        setLUMapping(0, 1)),                          4,      "",       "02"},
      {CALL(ModeParam38,        setCtrlMode(1)),                              4,      "04",     "0C"},
      {CALL(ModeParam38,        setCtrlMode(2)),                              4,      "08",     "0C"},
      {CALL(ModeParam3E14,      setPortReferSpeed(0, 1)),                     71,     "FF",     "00"},
      {CALL(ModeParam3E14,      setSecurityNode(1, 1, 127, kName)),           16552,  "",       "1122334455AABBCC"},
      {CALL(ModeParam3E14,      setSecurityBitmap(1, 1, 127, kBitmap)),       16572,  "",       std::string(16, 'E')},
      {CALL(ModeParam3E14,      setTopologyInfo(1, 1, 5)),                    16680,  "",       "05"},
      {CALL(ModeParam3E14,      setProductNumber("0A1F")),                    16712,  "",       "0A1F"},
      {CALL(ModeParam3E20,      setCommandDeviceLuNo(1, 300)),                17,     "",       "2C"},
      {CALL(ModeParam3E20KX440, setCommandDeviceLuNo(1, 300)),                17,     "",       "012C"},
      {CALL(ModeParam3E28,      setLUMappingInfo(1, 1, 15, 127, 9)),          8199,   "",       "09"},
      {CALL(ModeParam3E28,      setFDBackup(1)),                              6,      "FF",     "7F"},
      {CALL(ModeParam3E28,      setLUMapping(1, 1)),                          7,      "",       "01"},
      {CALL(ModeParam3E28,      setCtrlMode(0)),                              7,      "FF",     "F3"},
      {CALL(ModeParam3E28,      setCtrlMode(7)),                              7,      "FF",     "F3"},
      {CALL(ModeParam3E2E,      setPortName(1, 0, kName)),                    72,     "",       "1122334455AABBCC"},
      {CALL(ModeParam3E2E,      setPortInterFace(0, 1)),                      69,     "FF",     "00"},
      {CALL(ModeParam3E2E,      setSecurityBitmap(1, 1, 127, kBitmap)),       20660,  "",       std::string(32, 'E')},
      {CALL(ModeParam3E35,      setHGInit(1, 1, 127)),                        16368,  "01",     "00"},
      {CALL(ModeParam3E35,      setHGName(1, 1, 127, "ABCDEFGHI")),           16376,  "",       "4142434445464748"},
      {CALL(ModeParam3E80,      setMappingMode(3)),                           14,     "F0",     "01"},
      {CALL(ModeParam3E80,      setCtrlFlag(7)),                              15,     "F0",     "03"},
      {CALL(ModeParam3E80,      setLuMapping(1, 1, 127, 255, -1)),            262158, "",       "FFFF"},
      {CALL(ModeParam3E81,      setHGSecurity(1, 1, 1)),                      49219,  "",       "01"},
      {CALL(ModeParam3E81,      setNodeName(0, 0, 0, "01abg5")),              32,     "EEEEEE", "01ABEE", "0653", kInvalidArgument},
      {CALL(ModeParam3E81,      setPortName(1, 0, 127, "0123456789abcdef")),  49096,  "",       "0123456789ABCDEF"},
      {CALL(ModeParam3E81,      setSecurityBitmap(1, 1, 127, kBitmap)),       65504,  "",       std::string(128, 'E')},
      {CALL(ModeParam3E81,      setWWName(0, 0, 1, "ABCDEFGHI")),             240,    "",       "4142434445464748"},
      {CALL(ModeParam3E83,      setPortPortAddress1(0, 0, "12345")),          33,     "",       "1234", "0653", kInvalidArgument},
      {CALL(ModeParam3E83,      setSecurityBitmap(1, 1, 127, kBitmap)),       65632,  "",       std::string(128, 'E')},
      {CALL(ModeParam3E83,      setSecurityPortAddress(0, 1, 127, "0a1b2c")), 66925,  "",       "0A1B2C"},
      {CALL(ModeParam3E83,      setPortFrameSize(1, 1, 5)),                   67457,  "",       "05"},
      {CALL(ModeParam3E83,      setProductNumber("0A1F")),                    67984,  "",       "0A1F"},
  });
  // clang-format on
}

TEST(FibrePages, TheProtocolVersionIsWrittenWholeOrNotAtAll) {
  const OwnedBytes body{32736};
  const ModeParam38 page{PageView{body}};
  EXPECT_EQ(page.setSFCFirmwareFCPH(1, 3, "2a/10"), kSuccess);
  EXPECT_EQ(body.getShort(8440), 0x2A10);
  for (const std::string bad : {"33-44", "33/4", "33/4G", "G3/44", "33", ""}) {
    EXPECT_EQ(page.setSFCFirmwareFCPH(1, 3, bad), kInvalidArgument) << bad;
  }
  EXPECT_EQ(page.getSFCFirmwareFCPH(1, 3), "2A/10");
  EXPECT_TRUE(page.hasFibreAreas());

  const ModeParam38 shortPage{PageView{body.getRange(0, 8200)}};
  EXPECT_FALSE(shortPage.hasFibreAreas());
  EXPECT_EQ(shortPage.getSFCFirmwareFCPH(0, 0), "FF/FF");
}

// Raw access never learns the revision, so it cannot show this.
TEST(FibrePages, AKX220MustSendTheFibreAreasAfterItsFirstVersion) {
  EXPECT_EQ(createModeParam38({}, "0400/C")->getSize(), 8200);
  EXPECT_EQ(createModeParam38({}, "0401")->getSize(), 32736);
}

}  // namespace
}  // namespace qelm::test
