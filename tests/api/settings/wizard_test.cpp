/*
 * Sends wizard parameter records to a simulated array and checks, byte by byte, what ends up in
 * its stored pages. A Session owns the array and the record, reads once when built and clears the
 * command log, so a test sees only the commands that it caused itself. Most tests edit that
 * record, send it with set() or test(), and compare the pages or the log with an expected text. A
 * further get() refills the same record from the array, which shows whether a setting survives the
 * round trip. The last test goes below the public calls and runs the converter on a Unit directly,
 * to see the errors kept for each controller.
 */
#include "sim/families/wizard.h"

#include <cstring>
#include <functional>

#include <qelm/results.h>
#include <qelm/wizard.h>

#include "convert/wizard/wizard_param.h"
#include "core/memory.h"
#include "core/text.h"
#include "sim/families/options.h"
#include "support/test_array.h"
#include "unit/unit.h"

namespace qelm::test {
namespace {

// Port settings land in other bits here: port_d_ctl[1] = 1 gives 277:80, where kKX220Scsi gives
// 277:40.
const sim::Profile kKX220TwoPorts{.revision = "0409/A", .deviceType = 3};
// At this revision port_d_ctl[0] = 2 is accepted but changes no stored byte.
const sim::Profile kOldKX220{.revision = "0408/A"};
// Stores ansi_version in byte 8 of both controllers' pages, where kKX330Fibre has it in byte 12 of
// the system page.
const sim::Profile kOldKX330{.revision = "0502"};

// An array, and its parameters as last read.
struct Session {
  explicit Session(const sim::Profile& profile) : array{profile} { get(); }

  // Filling the record before each read gives members that the read skips the same bytes every
  // time. The memcmp in EachSettingChangesItsOwnBitsAndReadsBack rests on that, since it compares
  // the whole record.
  void get() {
    fillRecord(param);
    EXPECT_EQ(KX_GetWizardParam(kUnit, revision(), deviceType(), &param), 0U);
    // Drops the read's own commands, so that changes() and commands() start empty for the test.
    array->clearLog();
  }
  // The result is handed back unchecked, because some tests want the record to be refused.
  KXResult set() { return KX_SetWizardParam(kUnit, &param, revision(), deviceType()); }
  KXResult test() { return KX_TestWizardParam(kUnit, &param, revision(), deviceType()); }

  const char* revision() { return array->profile().revision.c_str(); }
  int deviceType() { return array->profile().deviceType; }
  sim::Wizard& wizard() { return array->family<sim::Wizard>(); }

  // The system's page and the two controllers', as the array stores them.
  std::array<sim::Image, 3> stored() {
    // The images are copied into the array, so a result taken before set() keeps the old bytes for
    // difference() to compare.
    return {wizard().system(), wizard().controller(0), wizard().controller(1)};
  }

  // The writes and flushes since the last read, as "flush 3E03/20": page and flag byte.
  std::string changes() {
    std::string text;
    // Commands are taken in the order they were sent, so the text also proves that a flush came
    // before the writes. Every entry ends in a blank, and the expected texts must do so too.
    for (const sim::Command& command : array->commands()) {
      if (command.op == Op::SynchronizeCache) text += "flush ";
      if (command.op != Op::ModeSelect) continue;
      // The flag byte is number 7 of the body last written to that page. Were a page written twice
      // since the read, both entries would show the later flag.
      text += formatText("%X/%02X ", command.page, array->lastWrite(command.page).body.u8(7));
    }
    return text;
  }

  TestArray array;
  WizardParam param;
};

// What differs between two states of the stored pages, as "sys 10:C0 ctl1 8:A0".
std::string difference(const std::array<sim::Image, 3>& before,
                       const std::array<sim::Image, 3>& after) {
  // In the order in which stored() returns the pages.
  constexpr const char* kNames[] = {"sys", "ctl0", "ctl1"};
  std::string text;
  for (size_t page = 0; page < after.size(); ++page) {
    // A page is named once, ahead of its changed bytes. Every piece starts with a blank, and the
    // first blank is trimmed off at the end.
    if (before[page] != after[page]) text += formatText(" %s", kNames[page]);
    for (size_t at = 0; at < after[page].size(); ++at) {
      // The offset is decimal and the value hexadecimal, and only the new value is shown: byte 10
      // going from 80 to C0 gives "10:C0". Both states must come from the same array, because the
      // offsets of the later one index the earlier one.
      if (before[page][at] != after[page][at]) text += formatText(" %zu:%02X", at, after[page][at]);
    }
  }
  return std::string{trimLeadingBlanks(text)};
}

// One row of a table: the text to show on failure, the array to build, the change to the record
// and the stored bytes it should alter. An empty changed means that the stored pages must stay as
// they were.
struct Edit {
  const char* what;
  sim::Profile profile;
  std::function<void(WizardParam&)> apply;
  const char* changed = "";
};

// Expands to the first three members of an Edit, so a row may add the expected change or leave it
// out. The edit is variadic because its commas, as in p.option = {0xF8, 0xC0, 0x08}, would
// otherwise split it into several macro arguments. Its source text becomes the label of the row.
#define EDIT(profile, ...) #profile " " #__VA_ARGS__, profile, [](WizardParam & p) { __VA_ARGS__; }

// Gives the record as it was sent; the session holds the one that was read back.
WizardParam expectChange(Session& session, const Edit& edit) {
  const auto before = session.stored();
  edit.apply(session.param);
  // Copied before set(), which can correct the record in place: TargetIdModesAreMarkedOnEveryPort
  // sees a mode of 255 turn into QELM_TARGET_SINGLE without a read in between.
  const WizardParam sent = session.param;
  EXPECT_EQ(session.set(), 0U);
  EXPECT_EQ(difference(before, session.stored()), edit.changed);
  // Comes after the comparison and replaces the edited record with what the array now reports.
  session.get();
  return sent;
}

// The values a new array holds are the starting point of the edits below. The gateway edit, for
// instance, changes one byte only because the other three already match.
TEST(Wizard, ReadsANewArray) {
  Session session{kKX220Scsi};
  session.array->family<sim::Options>().enable(3);
  // The constructor has read the array before the option was enabled, so the record has to be read
  // again.
  session.get();
  const WizardParam& p = session.param;
  EXPECT_EQ(p.dual_conf.startup_attr, QELM_STARTUP_DUAL_ACTIVE);
  EXPECT_EQ(p.dual_conf.id_taking_over, 1);
  EXPECT_STREQ(p.dual_conf.serial, "1234");
  EXPECT_EQ(p.drive_capacity.row[0], 0x08593DB7U);
  EXPECT_STREQ(p.inquiry.product, "KX220");
  EXPECT_STREQ(p.ctl_opt[1].id_rear, "C1");
  EXPECT_STREQ(p.lan_conf[1].ip_address, "192.0.2.17");
  EXPECT_STREQ(p.lan_conf[1].ether, "02:00:5E:00:53:11");
  EXPECT_EQ(p.sync_control[0].port_val[1].board_type, 3);
  EXPECT_EQ(p.sync_control[0].port_val[2].board_type, 2);
}

// A row names every byte that may change, so a setting that spills into a neighbour fails. Bits
// join what is already in a byte: data_share = 8 turns 80 into 88. Numbers of several bytes are
// stored high byte first: -0x01FF2000 is FE00E000 in 32 bits, which shows as 1088:FE and 1090:E0,
// while the zero bytes between and after them do not differ. A single target ID is stored as a
// bit: 15 is 8000, hence 2140:80 and 2141:00.
TEST(Wizard, EachSettingChangesItsOwnBitsAndReadsBack) {
  // clang-format off
  const Edit edits[] = {
      {EDIT(kKX220Scsi, p.dual_conf.startup_attr = 0),                      "sys 10:00"},
      {EDIT(kKX220Scsi, p.dual_conf.startup_attr = 10),                     "sys 276:80"},
      {EDIT(kKX220Scsi, p.dual_conf.startup_attr = 12),                     "sys 10:C0"},
      {EDIT(kKX220Scsi, p.dual_conf.startup_attr = 13),                     "sys 10:D0"},
      {EDIT(kKX220Scsi, p.dual_conf.data_share = 8),                        "sys 10:88"},
      {EDIT(kKX220Scsi, p.dual_conf.spare_disk = 1),                        "sys 268:80"},
      {EDIT(kKX220Scsi, p.dual_conf.spare_disk = 2),                        "sys 9:02"},
      {EDIT(kKX220Scsi, p.dual_conf.connection_mode = 1),                   "sys 10:84"},
      {EDIT(kKX220Scsi, p.dual_conf.connection_mode = 2),                   "sys 11:02"},
      {EDIT(kKX220Scsi, p.dual_conf.connection_mode = 4),                   "sys 11:40"},
      {EDIT(kKX220Scsi, p.dual_conf.connection_mode = 24),                  "sys 10:82 11:80"},
      {EDIT(kKX220Scsi, p.dual_conf.serial[3] = '5'),                       "sys 139:35"},
      {EDIT(kKX220Scsi, p.dual_conf.port_d_ctl[1] = 1),                     "sys 277:40"},
      {EDIT(kKX220Scsi, ++p.drive_capacity.row[5], --p.drive_capacity.spare), "sys 47:B8 51:B6"},
      {EDIT(kKX220Scsi, p.option = {0xF8, 0xC0, 0x08}),                     "sys 66:F8 67:C8"},
      {EDIT(kKX220Scsi, p.e_option = {0xFF40, 0, 0xC0}),                    "sys 60:FF 61:40 63:C0"},
      {EDIT(kKX220Scsi, p.mode_param = {1, 0x80, 1, 0x40, 0x80}),           "sys 11:01 12:40 13:01 14:80 15:80"},
      {EDIT(kKX220Scsi, p.inquiry.command_que = 8, p.inquiry.cache_mode = 12), "sys 11:0C 14:08"},
      {EDIT(kKX220Scsi, p.inquiry.ansi_version = 0x20),                     "ctl0 8:A0 ctl1 8:A0"},
      {EDIT(kKX220Scsi, p.inquiry.vendor[0] = p.inquiry.product[0] = 'A'),  "sys 72:41 88:41"},
      {EDIT(kKX220Scsi, p.inquiry.rom_micro[0] = p.inquiry.ram_micro[1] = 'A'), "sys 56:41 59:41"},
      {EDIT(kKX220Fibre, p.inquiry.product[0] = 'A'),                       "sys 104:41"},
      {EDIT(kKX220Scsi, p.port_type[0].port_type = p.port_type[1].port_type = 0x80), "sys 272:80"},
      {EDIT(kKX220Scsi, p.port_type[1].port_mode[1] = 0x40),                "ctl1 4286:40"},
      {EDIT(kKX220Fibre, p.port_type[0].port_option[3].fibre = 0xC0),       "ctl0 4311:C0"},
      {EDIT(kKX220Scsi, p.rom_response[1] = {0x10, {0, 0x60, 0, 0}}),       "ctl1 24:10 1080:10 2136:70 3192:10"},
      {EDIT(kKX220Scsi, p.ctl_opt[0] = {1, "KX220-0A", "C0", 24, 0x20}),    "ctl0 8:88 9:20 10:11 4255:41"},
      {EDIT(kKX220Scsi, p.lan_conf[1].lan_connect = 0, p.lan_conf[1].dhcp_mode = 0x80), "ctl1 8:00 4280:80"},
      {EDIT(kKX220Scsi, copyText(p.lan_conf[0].gateway, "192.0.2.254")),    "ctl0 4275:FE"},
      {EDIT(kKX220Scsi, p.sync_control[0].port_val[2].rate = 25),           "ctl0 1080:08 1081:19 1082:0C 1083:0A"},
      {EDIT(kKX220Scsi, p.target_id[1].target_config[1].single = 15),       "ctl1 2140:80 2141:00"},

      {EDIT(kKX220TwoPorts, p.dual_conf.port_d_ctl[1] = 1),                 "sys 277:80"},
      {EDIT(kKX220TwoPorts, p.rom_response[0] = {0x10, {0x20, 0, 0, 0}}),   "ctl0 2136:30 3192:10"},
      {EDIT(kKX220TwoPorts, p.target_id[0].target_config[1].single = 1),    "ctl0 3197:02"},

      {EDIT(kKX330Fibre, p.dual_conf.startup_attr = 0),                     "sys 12:40"},
      {EDIT(kKX330Fibre, p.dual_conf.startup_attr = 10),                    "sys 12:10"},
      {EDIT(kKX330Fibre, p.dual_conf.startup_attr = 13),                    "sys 10:40 12:10"},
      {EDIT(kKX330Fibre, p.dual_conf.port_d_ctl[1] = 1, p.dual_conf.delay_time = 255), "sys 17:20 18:FF"},
      {EDIT(kKX330Fibre, p.dual_conf.port_cnnct_mode1[1][0] = 24),          "ctl0 1084:40"},
      {EDIT(kKX330Fibre, p.dual_conf.port_cnnct_mode2[0][1] = 0xBFFE),      "ctl1 30:BF 31:FE"},
      {EDIT(kKX330Fibre, p.inquiry.ansi_version = 0x20, p.inquiry.link_separation = 4), "sys 12:0C"},
      {EDIT(kKX330Fibre, p.inquiry.web_title[5] = 'A'),                     "sys 237:41"},
      {EDIT(kOldKX330,   p.inquiry.ansi_version = 0x20),                    "ctl0 8:A0 ctl1 8:A0"},
      {EDIT(kKX330Fibre, p.port_type[1].port_option[1].common = -0x01FF2000), "ctl1 1088:FE 1090:E0"},
      {EDIT(kKX330Fibre, p.lan_conf[0].dhcp_mode = 0x80),                   "ctl0 11:80"},
      {EDIT(kKX330Scsi,  p.rom_response[0].mode = 0x10),                    "ctl0 24:10"},
      {EDIT(kKX330Scsi,  p.sync_control[1].port_val[0].rate = 11),          "ctl1 24:08 25:0C 26:0C 27:0B"},
      {EDIT(kKX330Fibre, p.target_id[0].target_config[1].mapping[15].lun[63] = 63), "ctl0 2135:3F"},
      {EDIT(kKX330With128Lus, p.target_id[1].target_config[1].mapping[15].lun[127] = 127), "ctl1 4215:7F"},

      {EDIT(kKX440Fibre, p.dual_conf.startup_attr = 12, p.dual_conf.delay_time = 60), "sys 10:40 18:3C"},
      {EDIT(kKX440Fibre, p.option.common = 8, p.e_option2 = {0xFE00, 0, 0x80}), "sys 28:08 34:FE 37:80"},
      {EDIT(kKX440Fibre, p.mode_param.failures = 0x80),                     "sys 15:80"},
      {EDIT(kKX440Fibre, p.inquiry.product[0] = p.inquiry.web_title[0] = 'B'), "sys 72:42 232:42"},
      {EDIT(kKX440Fibre, p.ctl_opt[1] = {0, "", "", 8, 0x20}),              "ctl1 8:88 9:20"},
      {EDIT(kKX440Fibre, copyText(p.lan_conf[1].subnet, "255.255.0.0")),    "ctl1 94:00"},
  };
  // clang-format on
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.what);
    // A new array for each row, so that no edit builds on the one before it.
    Session session{edit.profile};
    const WizardParam sent = expectChange(session, edit);
    // Compares all bytes of the record, so the edit must come back as sent and no other member may
    // have moved with it.
    EXPECT_EQ(std::memcmp(&sent, &session.param, sizeof sent), 0);
  }
}

// Here set() succeeds although the array keeps the value in part or not at all. On kKX330Fibre,
// options of all ones leave only F8, FE and 80 in the page, the bits that are options there. A
// port_type given for one controller alone changes nothing, while the table above shows it stored
// when both controllers ask for it.
TEST(Wizard, WhatAnArrayDoesNotTakeAsItIsGiven) {
  // clang-format off
  const Edit edits[] = {
      {EDIT(kKX220Scsi,  p.dual_conf.startup_attr = 9),                     "sys 10:00"},
      {EDIT(kKX220Scsi,  p.dual_conf.connection_mode = 8, p.dual_conf.spare_disk = 3)},
      {EDIT(kKX220Scsi,  p.drive_capacity.row[0] = 0, p.e_option.scsi = -1)},
      {EDIT(kKX220Scsi,  p.port_type[0].port_type = 0x80)},
      {EDIT(kKX220Scsi,  std::memset(p.ctl_opt[0].id_front + 8, 'A', 1), p.ctl_opt[0].id_rear[0] = 'A')},
      {EDIT(kOldKX220,   p.dual_conf.port_d_ctl[0] = 2)},
      {EDIT(kKX220Fibre, p.sync_control[0].port_val[0] = {3, 10})},
      {EDIT(kKX330Fibre, p.dual_conf.startup_attr = 9, p.dual_conf.port_cnnct_mode1[0][0] = 8)},
      {EDIT(kKX330Fibre, fillRecord(p.drive_capacity, 0xFF), p.mode_param.reset = 0x40)},
      {EDIT(kKX330Fibre, p.option = {-1, -1, -1}, p.e_option2 = {-1, -1, -1}), "sys 28:F8 34:FE 37:80"},
      {EDIT(kOldKX330,   p.inquiry.web_title[0] = 'B', p.inquiry.link_separation = 4)},
      {EDIT(kKX440Fibre, p.mode_param = {1, 0x80, 1, 0x40, 0}, p.dual_conf.serial[0] = '9')},
      {EDIT(kKX440Fibre, p.lan_conf[0].lan_connect = 0, p.ctl_opt[0].id_mode = 1)},
  };
  // clang-format on
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.what);
    Session session{edit.profile};
    // The record sent is not compared with the one read back, since the two are meant to differ.
    expectChange(session, edit);
  }
}

// The rows sit just past the accepted ranges: a delay_time of 255, a single ID of 15 and a mapped
// LU of 63 pass above, while 256, 16 and 64 are refused here. The subnet of 16 characters is
// copied without a NUL.
TEST(Wizard, AnInvalidRecordIsNotSent) {
  const Edit edits[] = {
      {EDIT(kKX220Scsi, p.dual_conf.port_d_ctl[3] = -1)},
      {EDIT(kKX330Scsi, p.dual_conf.port_d_ctl[1] = 2)},
      {EDIT(kKX440Fibre, p.dual_conf.port_d_ctl[1] = 2)},
      {EDIT(kKX330Fibre, p.dual_conf.delay_time = 256)},
      {EDIT(kKX440Fibre, p.dual_conf.delay_time = -1)},
      {EDIT(kKX220Scsi, copyText(p.lan_conf[1].gateway, "1.2.3"))},
      {EDIT(kKX440Fibre, std::memcpy(p.lan_conf[1].subnet, "255.255.255.0000", 16))},
      {EDIT(kKX220Scsi, p.target_id[1].target_config[3].single = 16)},
      {EDIT(kKX330Fibre, p.target_id[0].target_id_mode = QELM_TARGET_MULTI)},
      {EDIT(kKX330Fibre, p.target_id[1].target_config[0].mapping[15].lun[0] = 64)},
  };
  for (const Edit& edit : edits) {
    Session session{edit.profile};
    // Applied by hand, because expectChange() requires set() to succeed.
    edit.apply(session.param);
    EXPECT_EQ(session.set(), QELM_E_INVALID_ARGUMENT) << edit.what;
    // An empty text means that neither a flush nor a write went out, so no page was changed before
    // the bad member was found.
    EXPECT_EQ(session.changes(), "") << edit.what;
  }
}

// A test and a write send the same pages and differ in bit 40 of the flag byte: E0 against A0, or
// 60 against 20 on a KX440. Only the write is preceded by a flush. An array with one controller
// gets two pages instead of three.
TEST(Wizard, ATestIsMarkedAsOneAndAWriteFollowsAFlush) {
  const struct {
    sim::Profile profile;
    const char* tested;
    const char* written;
  } cases[] = {
      {kKX330Fibre, "3E03/E0 3E04/E0 3E05/E0 ", "flush 3E03/A0 3E04/A0 3E05/A0 "},
      {kKX330With128Lus, "3E03/E0 3E29/E0 3E2A/E0 ", "flush 3E03/A0 3E29/A0 3E2A/A0 "},
      {kKX440Fibre, "3E03/60 3E04/60 3E05/60 ", "flush 3E03/20 3E04/20 3E05/20 "},
      {{.revision = "0409/A", .dual = false}, "3E03/E0 3E04/E0 ", "flush 3E03/A0 3E04/A0 "},
  };
  for (const auto& [profile, tested, written] : cases) {
    SCOPED_TRACE(profile.revision);
    Session session{profile};
    // Takes a pointer to set or test, so both are sent the same edit. The members are assigned on
    // every call because the get() below overwrites them.
    const auto send = [&](auto call) {
      session.param.fd_backup = 0x80;
      session.param.dual_conf.startup_attr = 13;
      EXPECT_EQ((session.*call)(), 0U);
      // Must be taken before get(), which clears the log.
      const std::string changes = session.changes();
      session.get();
      return changes;
    };
    EXPECT_EQ(send(&Session::test), tested);
    // The array still reports its old value after the test, which shows that nothing was stored.
    EXPECT_EQ(session.param.dual_conf.startup_attr, profile.dual ? 8 : 0);
    EXPECT_EQ(send(&Session::set), written);
    EXPECT_EQ(session.param.dual_conf.startup_attr, 13);
  }
}

// Writes bytes straight into the stored pages, past the API, to see how a read copes with values
// that set() would not produce.
TEST(Wizard, ReadsThePagesOwnOddValues) {
  Session session{kKX220Scsi};
  session.wizard().system().put8(10, 0xE0);
  // A reference into the array, so the bytes put here are what the next read finds.
  sim::Image& page = session.wizard().controller(0);
  page.put(24, sim::Image::fromHex("08 00 0A"));    // too fast for a board of type 1
  // Byte 1080 is 00 here, so the 19 after it does not count and the rate reads as 0. When set()
  // stores a rate of 25, it writes 08 in front of the 19.
  page.put(1080, sim::Image::fromHex("00 19 00"));  // a rate that is not in force
  session.get();
  EXPECT_EQ(session.param.dual_conf.startup_attr, QELM_STARTUP_SINGLE);
  EXPECT_EQ(session.param.sync_control[0].port_val[0].rate, 12);
  EXPECT_EQ(session.param.sync_control[0].port_val[2].rate, 0);

  // Put in after the last read, so it is set() itself that meets the byte. It fails before any
  // flush or write is sent.
  page.put8(4543, 0x34);
  EXPECT_EQ(session.set(), QELM_E_PROTOCOL);
  EXPECT_EQ(session.changes(), "");
}

// The same bytes are read in two ways. Ten bytes of FF from offset 28 fill 28 to 37: the option
// members keep only their own bits of them, while row[3] takes 36 to 39 unmasked and so reads
// FFFF0000.
TEST(Wizard, AKX330sOptionsReadMaskedAndWholeAsDriveCapacities) {
  Session session{kKX330Fibre};
  session.wizard().system().put(28, sim::Image::fromHex("FFFFFFFF FFFFFFFF FFFF"));
  session.get();
  const WizardParam& p = session.param;
  EXPECT_EQ((std::array{p.option.common, p.e_option.common, p.e_option.fibre, p.e_option2.common,
                        p.e_option2.fibre}),
            (std::array{0xF8, 0xFF40, 0xC0, 0xFE00, 0x80}));
  EXPECT_EQ(p.drive_capacity.row[3], 0xFFFF0000U);
}

TEST(Wizard, TargetIdModesAreMarkedOnEveryPort) {
  Session session{kKX220TwoPorts};
  // Page and targets are references, so the checks below see each write and each read without
  // fetching them again.
  const sim::Image& page = session.wizard().controller(0);
  TargetId& targets = session.param.target_id[0];
  targets.target_id_mode = QELM_TARGET_MULTI;
  targets.target_config[0].multi[2] = 9;
  ASSERT_EQ(session.set(), 0U);
  // The mode is marked as 80 both in byte 24 and in byte 2136. The 04 at the end, in byte 2141, is
  // bit 2 and stands for multi[2].
  EXPECT_EQ(page.hex(24, 1) + ' ' + page.hex(2136, 6), "80 80 00 00 00 00 04");
  session.get();
  EXPECT_EQ(targets.target_config[0].multi[2], 9);

  targets.target_id_mode = 255;
  ASSERT_EQ(session.set(), 0U);
  // No read has taken place since set(), so the call itself has replaced the unknown mode in the
  // caller's record. The marks and the ID bit are gone from the page as well.
  EXPECT_EQ(targets.target_id_mode, QELM_TARGET_SINGLE);
  EXPECT_EQ(page.hex(24, 1) + ' ' + page.hex(2136, 6), "00 00 00 00 00 00 00");
}

TEST(Wizard, AReadLeavesAloneWhatTheUnitLacks) {
  Session session{{.revision = "0653/A", .dual = false}};
  WizardParam& p = session.param;
  // An int that the read does not touch stays 0x55555555, which tells it apart from one that was
  // set to zero.
  fillRecord(p, 0x55);
  ASSERT_EQ(KX_GetWizardParam(kUnit, "0653/A", 0, &p), 0U);
  for (const int untouched : {p.fd_backup, p.target_id[0].target_id_mode, p.port_type[0].port_type,
                              p.ctl_opt[1].id_mode, static_cast<int>(p.drive_capacity.spare)}) {
    EXPECT_EQ(untouched, 0x55555555);
  }
  // The OR is zero only if each of the three is, so these members were written.
  EXPECT_EQ(p.ctl_opt[0].id_mode | p.mode_param.buzzer | p.dual_conf.add_bat_unit, 0);
  EXPECT_EQ(p.dual_conf.hp2_support, 1);
  EXPECT_STREQ(p.dual_conf.serial, "44001234");
}

// A revision of another model, an empty one and a null one are all refused before the array is
// sent a command, as the empty log at the end shows.
TEST(Wizard, TheRevisionMustBeOfTheUnitsModel) {
  Session session{kKX220Scsi};
  for (const char* revision : {"0508/A", "0653/A", "", static_cast<const char*>(nullptr)}) {
    EXPECT_EQ(KX_GetWizardParam(kUnit, revision, 0, &session.param), QELM_E_INVALID_ARGUMENT);
    EXPECT_EQ(KX_SetWizardParam(kUnit, &session.param, revision, 0), QELM_E_INVALID_ARGUMENT);
  }
  // The revision fits the unit here, so the null record alone is the cause.
  EXPECT_EQ(KX_TestWizardParam(kUnit, nullptr, "0409/A", 0), QELM_E_INVALID_ARGUMENT);
  EXPECT_TRUE(session.array->commands().empty());
}

TEST(Wizard, AReadLogsItsRecordSecond) {
  const TemporaryRoot root;
  // The address is not a real record. The call has to refuse its null arguments without following
  // it.
  EXPECT_EQ(KX_GetWizardParam(nullptr, nullptr, 3, reinterpret_cast<WizardParam*>(0xABC0)), 258U);
  // The log gives unit, record, revision and device type in that order, although the call takes
  // the record last.
  EXPECT_TRUE(logLines("apilog").at(0).ends_with("0x00000000 0x0000ABC0 0x00000000 0x00000003 "));
}

TEST(Wizard, OnlyAKX440IsReachedThroughItsOtherController) {
  for (const sim::Profile& profile : {kKX330Fibre, kKX440Fibre}) {
    Session session{profile};
    // Injected after the session was built, as its constructor needs both controllers for the
    // first read.
    session.array->inject({.controller = 0, .times = sim::kAlways, .hangUpAt = 0});
    // Both sides are truth values: the test succeeds exactly when the model is a KX440.
    EXPECT_EQ(session.test() == 0, profile.model() == sim::KX440);
  }
}

// When one controller's page cannot be read, the other's stands in for it: with 0x3E0A lost, both
// rear names read "C1". The read fails if both pages are lost, if the array has one controller, or
// if the mode is the plain Read.
TEST(Wizard, TheSecondSetSurvivesTheLossOfOneControllersPage) {
  // Built from the injected sense data: key 2 and code 0400 appear as 02 and 0400 in the result.
  constexpr KXResult kLost0 = 0x01020400;
  constexpr KXResult kLost1 = 0x01020401;
  const struct {
    sim::Profile profile;
    WizardMode mode;
    std::vector<sim::PageKey> lost;
    KXResult result, error0, error1;
    const char* suffixes;
  } cases[] = {
      {kKX330With128Lus, WizardMode::SecondRead, {}, 0, 0, 0, "C0C1"},
      {kKX330Fibre, WizardMode::SecondRead, {0x3E0A}, 0, kLost0, 0, "C1C1"},
      {kKX220Scsi, WizardMode::SecondRead, {0x3E0B}, 0, 0, kLost1, "C0C0"},
      {kKX330Fibre, WizardMode::SecondRead, {0x3E0A, 0x3E0B}, kLost1, kLost0, kLost1, ""},
      {{.revision = "0559/A", .dual = false}, WizardMode::SecondRead, {0x3E0A}, kLost0, 0, 0, ""},
      {kKX330Fibre, WizardMode::Read, {0x3E05}, kLost1, 0, 0, ""},
  };
  for (const auto& [profile, mode, lost, result, error0, error1, suffixes] : cases) {
    SCOPED_TRACE(profile.revision + suffixes);
    TestArray array{profile};
    // Marks the second set only. Striping then reads as 1 just where that set was read.
    array->family<sim::Wizard>().system(sim::Wizard::Set::Second).put8(13, 1);
    for (const sim::PageKey page : lost) {
      // The lowest bit of the page number goes into the code, so 0x3E0A fails with 0400 and 0x3E0B
      // with 0401, which tells the two losses apart.
      array->inject({.page = page, .status = sim::check(2, 0x0400 + page % 2)});
    }
    // Works on a Unit of its own, because the mode and the error of each controller belong to the
    // converter and are not seen through the public calls.
    Unit unit{array.record()};
    ASSERT_EQ(unit.initializeController(QELM_ANY_CONTROLLER), kSuccess);

    // Starts out zeroed, so a failed read must leave the names empty and striping at 0.
    WizardParam p{};
    const auto converter = WizardParamConverter::create(p, mode);
    EXPECT_EQ(unit.modeSense(*converter), result);
    EXPECT_EQ(converter->getControllerError(0), error0);
    EXPECT_EQ(converter->getControllerError(1), error1);
    EXPECT_EQ(std::string{p.ctl_opt[0].id_rear} + p.ctl_opt[1].id_rear, suffixes);
    EXPECT_EQ(p.mode_param.striping, result == 0 ? 1 : 0);
  }
}

}  // namespace
}  // namespace qelm::test
