#include "pages/catalogue.h"
#include "pages/wizard/controller_parameters.h"
#include "pages/wizard/system_parameters.h"
#include "support/page_cases.h"

namespace qelm::test {
namespace {

TEST(WizardPages, GettersReadTheirFields) {
  // clang-format off
  expectReads({
      {CALL(ModeParam3E03,      getConfigParameter(4)),      12,   "07",   7},
      {CALL(ModeParam3E03,      getConfigParameter(6)),      272,  "07",   7},
      {CALL(ModeParam3E03,      getRTCMinute()),             524,  "59",   59},
      {CALL(ModeParam3E03KX330, getConfigParameter(8)),      12,   "07",   7},
      {CALL(ModeParam3E03KX330, getConfigParameter(9)),      17,   "07",   7},
      {CALL(ModeParam3E03KX330, getEOptionCommon()),         30,   "FFFF", 0xFFFF},
      {CALL(ModeParam3E03KX440, getConfigParameter(6)),      14,   "07",   7},
      {CALL(ModeParam3E03KX440, getConfigParameter(9)),      19,   "07",   7},
      {CALL(ModeParam3E03KX440, getEOption2Common()),        34,   "FFFF", 0xFFFF},
      {CALL(ModeParam3E04,      getPortTL(1, 2, 5)),         1245, "07",   7},
      {CALL(ModeParam3E04,      getTIDBitmap(0)),            28,   "8001", 0x8001},
      {CALL(ModeParam3E04,      getPortRate(0, 0)),          25,   "07",   7},
      {CALL(ModeParam3E04,      getPortRate(0, 1)),          26,   "07",   7},
      {CALL(ModeParam3E04,      getPortRate(0, 2)),          25,   "07",   7},
      {CALL(ModeParam3E04,      getSPCIFBoard(2)),           4543, "12",   1},
      {CALL(ModeParam3E04,      getSPCIFBoard(3)),           4543, "12",   2},
      {CALL(ModeParam3E04,      getProcessMode(3)),          4280, "80",   0x80},
      {CALL(ModeParam3E04,      getMultpPFSPCOptionSCSI(0)), 4298, "FF",   0},
      {CALL(ModeParam3E04KX330, getProcessMode(3)),          11,   "80",   0x80},
      {CALL(ModeParam3E04KX330, getSPCIFBoard(0)),           4542, "12",   1},
      {CALL(ModeParam3E04KX330, getSPCIFBoard(2)),           4542, "12",   2},
      {CALL(ModeParam3E04KX330, getPortOption2(1, 0)),       1086, "FFFF", 0xFFFF},
      {CALL(ModeParam3E29,      getTIDBitmap(0)),            36,   "8001", 0x8001},
      {CALL(ModeParam3E29,      getPortTL(1, 2, 5)),         1245, "07",   7},
      {CALL(ModeParam3E29,      getPortTL(1, 2, 70)),        3326, "07",   7},
  });
  // clang-format on
}

TEST(WizardPages, SettersChangeTheirFieldsAlone) {
  // clang-format off
  expectWrites({
      {CALL(ModeParam3E03,      setCheckOnly(3)),                      7,    "A0",        "E0"},
      {CALL(ModeParam3E03,      setFDBackup(1)),                       7,    "E1",        "61"},
      {CALL(ModeParam3E03,      setSerialNo("123456")),                136,  "00000000 EE", "31323334 EE"},
      {CALL(ModeParam3E03,      setOptionCommon(0xFF)),                66,   "05",        "FD"},
      {CALL(ModeParam3E03,      setOptionFibre(0xFF)),                 67,   "C0",        "C8"},
      {CALL(ModeParam3E03,      setEOptionSCSI(0xAA)),                 62,   "55",        "55"},
      {CALL(ModeParam3E03,      setRowLastLBA(0, ~0U)),                24,   "01020304",  "01020304"},
      {CALL(ModeParam3E03,      setRowLastLBA(5, 0x80000001)),         44,   "",          "80000001"},
      {CALL(ModeParam3E03,      setRTCHour(23)),                       523,  "",          "23"},
      {CALL(ModeParam3E03KX330, setEOptionCommon(0xFFFF)),             30,   "",          "FF40"},
      {CALL(ModeParam3E03KX440, setEOption2Common(0xFFFF)),            34,   "",          "FE00"},
      {CALL(ModeParam3E03KX440, setWebTitle("A")),                     232,  std::string(64, 'F'), "41" + std::string(62, '0')},
      {CALL(ModeParam3E04,      setPortRate(3, 3, 12)),                3195, "",          "0C"},
      {CALL(ModeParam3E04,      setPortConfigSaveData(1, 0xFF)),       1080, "88",        "E8"},
      {CALL(ModeParam3E04,      setPortTL(3, 15, 63, 9)),              4247, "",          "09"},
      {CALL(ModeParam3E04,      setMultpPFSPCOptionCommon(1, 0xFFFF)), 4300, "1234",      "1234"},
      {CALL(ModeParam3E04,      setMultpPFSPCOptionFibre(1, 0xFF)),    4303, "15",        "D5"},
      {CALL(ModeParam3E04KX330, setPortOption2(1, 0, 0xFFFF)),         1086, "",          "BFFE"},
      {CALL(ModeParam3E04KX330, setLUN(1, 15, 7)),                     1111, "",          "07"},
      {CALL(ModeParam3E04KX440, setDefaultGateway(0xC000020A)),        96,   "",          "C000020A"},
      {CALL(ModeParam3E29,      setPortTL(1, 15, 63, 9)),              2135, "",          "09"},
      {CALL(ModeParam3E29,      setPortTL(0, 0, 64, 9)),               2168, "",          "09"},
      {CALL(ModeParam3E29,      setPortTL(1, 15, 127, 9)),             4215, "",          "09"},
  });
  // clang-format on
}

TEST(WizardPages, AreSummedFromByteEightUpToTheSum) {
  const struct {
    int extCode;
    Revision micro;
    int sumOffset;
  } cases[] = {
      {0x03, "0400", 528},  {0x09, "0500", 520},  {0x03, "0650", 520},  {0x04, "0400", 4544},
      {0x05, "0500", 4544}, {0x0A, "0650", 528},  {0x0B, "0400", 4544}, {0x29, "3500", 4544},
      {0x2A, "3500", 4544}, {0x2C, "3500", 4544}, {0x2D, "3500", 4544},
  };
  for (const auto& [extCode, micro, sumOffset] : cases) {
    OwnedBytes data{ModeParam2::kHeaderLength + 4548};
    const Bytes body = data.getRange(ModeParam2::kHeaderLength);
    body.set(0, kExtendedPageCode);
    body.set(3, extCode);
    body.setShort(8, 0x1234);
    body.setShort(sumOffset - 2, 0x0700);

    const ModePage page = getModeParam2(std::move(data), micro);
    page->setSum();
    // The running sum is 0x1934. Zero words leave the other half at 0x5555, the last at 0x5255.
    EXPECT_EQ(page->getBody().getShort(sumOffset), 0x1934 ^ 0x5255) << extCode << micro.c_str();
  }
}

}  // namespace
}  // namespace qelm::test
