/*
 * Captures what the record printers write to standard output and compares it with the full
 * expected text. dump() also checks that a printer hands back the pointer it was given. One test
 * covers plain fields and named values, the other how the target mode selects what is listed.
 */
#include "convert/wizard/record_dumps.h"

#include <gtest/gtest.h>

#include "core/memory.h"

namespace qelm {
namespace {

template <class Record>
std::string dump(const Record* (*print)(const Record*), const Record& record) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(print(&record), &record);
  return testing::internal::GetCapturedStdout();
}

TEST(RecordDumps, ShowNumbersTextsAndWords) {
  // Startup 13 and connection mode 24 are printed in hexadecimal, as d and 18, while the counts
  // are decimal. The connect modes are padded to four digits.
  WZDualConfig config{13, 8, 2, 24, "", {0, 1, -1, 0}, 1, {{1, 2}, {4, 16}}, {{0xBFFE}}, 0, 1, 0};
  // The serial is filled without a terminator, so printing has to stop at the field's nine
  // characters.
  fillRecord(config.serial, '7');
  EXPECT_EQ(dump(printWZDualConfig, config),
            "========= WZDualConfig =============\n"
            "startup: d\ndata_share: 8\nspare_disk: 2\nconnection_mode: 18\nserial: 777777777\n"
            "port_d_ctl:  0  1 -1  0 \nid_taking_over: 1\n"
            "connect mode 1: 0001 0002 0004 0010\nconnect mode 2: bffe 0000 0000 0000\n"
            "hp2_support: 1\n");
  EXPECT_EQ(dump(printWZSyncControl, {{{0, 0}, {2, 255}, {3, 10}, {4, 9}}}),
            "=========WZSyncControl========\nport: type, rate\n"
            "0: NONE, STANDARD\n1: DIFFERENTIAL, ASYNC\n2: ULTRA2, 40MB\n3: UNKNOWN, UNKNOWN\n");
}

TEST(RecordDumps, ShowTheTargetIdsOfTheModeInForce) {
  const std::string heading = "=============TargetId===========\nmode: ";
  TargetId targets;
  // The fill covers the mode as well, which is why the first dump says UNKNOWN.
  fillRecord(targets, QELM_TARGET_NONE);
  targets.target_config[1].single = 3;
  targets.target_config[2].mapping[4].lun[15] = 5;
  targets.target_config[3].mapping[4].lun[16] = 5;  // beyond what is shown
  EXPECT_EQ(dump(printTID, targets), heading + "UNKNOWN\n");

  targets.target_id_mode = QELM_TARGET_SINGLE;
  EXPECT_EQ(dump(printTID, targets), heading + "SINGLE\nA: 255\nB: 3\nC: 255\nD: 255\n");

  targets.target_id_mode = QELM_TARGET_MAPPING;
  // Rows without a target ID in their first 16 entries are left out, so controller D is missing
  // although entry 16 is set.
  EXPECT_EQ(
      dump(printWZTID, targets),
      heading +
          "MAPPING\nC:  4: 255 255 255 255 255 255 255 255 255 255 255 255 255 255 255  5 \n");
}

}  // namespace
}  // namespace qelm
