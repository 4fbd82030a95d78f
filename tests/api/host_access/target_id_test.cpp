#include <cstring>
#include <functional>

#include <qelm/results.h>
#include <qelm/target_id.h>

#include "core/memory.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

TargetId emptyIn(int mode) {
  TargetId record;
  fillRecord(record, QELM_TARGET_NONE);
  record.ctrl_flag = 0;
  record.target_id_mode = mode;
  return record;
}

bool same(const TargetId& a, const TargetId& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct BothSets {
  explicit BothSets(int ctl) { EXPECT_EQ(KX_GetTargetId(kUnit, ctl, &current, &reserved), 0U); }

  TargetId current{};
  TargetId reserved{};
};

TEST(TargetIds, ASingleIdWaitsInOneControllersReservedSetForTheReboot) {
  TestArray array{kKX220Scsi};
  const BothSets before{1};
  TargetId settings = emptyIn(QELM_TARGET_SINGLE);
  settings.target_config[1].single = 3;
  ASSERT_EQ(KX_SetTargetId(kUnit, 1, &settings, 1), 0U);

  // The record's port 1 is the page's port 2; its current set lies before the reserved one.
  const sim::PageWrite& sent = array->lastWrite(0x3B);
  EXPECT_EQ(sent.controller, 1);
  EXPECT_EQ(sent.body.hex(131, 3), "00 00 01");
  EXPECT_EQ(sent.body.hex(150, 4), "00 00 08 FF");
  EXPECT_EQ(sent.body.hex(112, 3), "00 00 00");
  EXPECT_EQ(sent.body.hex(54, 1), "80");
  EXPECT_EQ(array->lastWrite(0x38).body.hex(3, 2), "80 00");

  EXPECT_TRUE(same(BothSets{1}.reserved, settings));
  EXPECT_TRUE(same(BothSets{1}.current, before.current));
  EXPECT_TRUE(same(BothSets{0}.reserved, before.reserved));
  array->reboot();
  EXPECT_TRUE(same(BothSets{1}.current, settings));
}

TEST(TargetIds, EachModeEmptiesTheTablesOfTheOthers) {
  TestArray array{kKX220Scsi};
  TargetId mapping = emptyIn(QELM_TARGET_MAPPING);
  mapping.target_config[3].mapping[9].lun[63] = 5;
  ASSERT_EQ(KX_SetTargetId(kUnit, 0, &mapping, 0), 0U);
  EXPECT_EQ(array->lastWrite(0x3B).body.hex(188, 14), "01 02 00 FF FF FF FF FF FF FF FF FF 09 FF");
  EXPECT_EQ(array->lastWrite(0x38).body.hex(3, 2), "00 01");
  EXPECT_EQ(array->lastWrite(0x38).body.hex(7815, 1), "05");
  EXPECT_TRUE(same(BothSets{0}.reserved, mapping));

  TargetId multi = emptyIn(QELM_TARGET_MULTI);
  multi.target_config[3].multi[0] = 63;
  ASSERT_EQ(KX_SetTargetId(kUnit, 0, &multi, 0), 0U);
  EXPECT_EQ(array->lastWrite(0x3B).body.hex(188, 14), "01 00 01 3F FF FF FF FF FF FF FF FF FF FF");
  EXPECT_EQ(array->lastWrite(0x38).body.hex(4, 1), "00");
  EXPECT_EQ(array->lastWrite(0x38).body.hex(7815, 1), "FF");
  EXPECT_TRUE(same(BothSets{0}.reserved, multi));
}

TEST(TargetIds, OnlyTheTargetsOfAScsiPortsBitmapAreRead) {
  TestArray array{kKX330Scsi};
  sim::Image& mapping = array->page(0x38).image();
  mapping.put8(4, 0x02);
  mapping.put8(8, 7);       // target 0, in use
  mapping.put8(8 + 64, 8);  // target 1, not in use

  TargetId expected = emptyIn(QELM_TARGET_MAPPING);
  expected.target_config[0].mapping[0].lun[0] = 7;
  EXPECT_TRUE(same(BothSets{0}.current, expected));
}

TEST(TargetIds, AFibrePortIsWrittenWholeButReadFromItsLastTable) {
  const struct {
    sim::Profile profile;
    sim::PageKey page;
    uint8_t last;
    size_t flags, firstTable, lastEntry;
  } cases[] = {
      {kKX220Fibre, 0x38, 63, 4, 5128, 6151},
      {kKX330Fibre, 0x38, 63, 4, 3080, 4103},
      {kKX330With128Lus, 0x3E28, 127, 7, 6152, 8199},
  };
  for (const auto& [profile, page, last, flags, firstTable, lastEntry] : cases) {
    SCOPED_TRACE(profile.revision);
    TestArray array{profile};
    TargetId expected = emptyIn(QELM_TARGET_MAPPING);
    expected.target_config[1].mapping[QELM_FIBRE_TARGET].lun[last] = last;
    TargetId settings = expected;
    settings.ctrl_flag = 1;
    settings.target_config[1].mapping[0].lun[0] = 2;
    ASSERT_EQ(KX_SetTargetId(kUnit, 0, &settings, 0), 0U);

    ASSERT_EQ(array->writes().size(), 1U);
    const sim::Image& sent = array->lastWrite(page).body;
    EXPECT_EQ(sent.u8(flags), 0x0B);
    EXPECT_EQ(sent.u8(firstTable), 2);
    EXPECT_EQ(sent.u8(lastEntry), last);
    EXPECT_TRUE(same(BothSets{0}.reserved, expected));
  }
}

TEST(TargetIds, ARefusedRecordIsNotSent) {
  const struct {
    const char* what;
    sim::Profile profile;
    int mode;
    std::function<void(TargetConfig&)> edit = [](TargetConfig&) {};
    KXResult result = 258;
  } cases[] = {
      {"unknown mode", kKX220Scsi, 32},
      {"ID 16", kKX220Scsi, QELM_TARGET_SINGLE, [](auto& port) { port.single = 16; }},
      {"ID 35", kKX330Scsi, QELM_TARGET_SINGLE, [](auto& port) { port.single = 35; }},
      {"multi LU", kKX330Scsi, QELM_TARGET_MULTI, [](auto& port) { port.multi[15] = 64; }},
      {"LU", kKX330Fibre, QELM_TARGET_MAPPING, [](auto& port) { port.mapping[15].lun[0] = 64; }},
      {"LUN", kKX330Fibre, QELM_TARGET_MAPPING, [](auto& port) { port.mapping[0].lun[64] = 5; }},
      {"multi on fibre", kKX220Fibre, QELM_TARGET_MULTI},
      {.what = "128-LU SCSI", .profile = {"3508/A"}, .mode = 0, .result = 267},
      {.what = "KX440", .profile = kKX440Fibre, .mode = 0, .result = 279},
  };
  for (const auto& [what, profile, mode, edit, result] : cases) {
    TestArray array{profile};
    TargetId settings = emptyIn(mode);
    edit(settings.target_config[0]);
    EXPECT_EQ(KX_SetTargetId(kUnit, 0, &settings, 0), result) << what;
    EXPECT_EQ(array->changesSent(), 0U) << what;
  }
}

TEST(TargetIds, NeedAControllerAndRecords) {
  TestArray array{{.revision = "0508/A", .dual = false}};
  TargetId record = emptyIn(QELM_TARGET_SINGLE);
  for (const int ctl : {-1, 1, 2}) {
    EXPECT_EQ(KX_GetTargetId(kUnit, ctl, &record, &record), QELM_E_INVALID_CONTROLLER);
    EXPECT_EQ(KX_SetTargetId(kUnit, ctl, &record, 0), QELM_E_INVALID_CONTROLLER);
  }
  EXPECT_EQ(KX_GetTargetId(kUnit, 0, &record, nullptr), QELM_E_INVALID_ARGUMENT);
  EXPECT_EQ(KX_SetTargetId(kUnit, 0, nullptr, 0), QELM_E_INVALID_ARGUMENT);
  EXPECT_EQ(array->changesSent(), 0U);
}

TEST(TargetIds, AScsiUnitWith128LusFillsNeitherRecord) {
  const TestArray array{{.revision = "3508/A"}};
  const BothSets read{0};
  EXPECT_TRUE(same(read.current, {}) && same(read.reserved, {}));
}

}  // namespace
}  // namespace qelm::test
