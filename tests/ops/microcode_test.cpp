/*
 * Takes microcode from its disks to restarted controllers, against a simulated array.
 * KX_MicroFileConcat joins the files of the disks in the micro directory, KX_MicroDownload sends
 * the result block by block, and KX_MicroReplace or KX_UnitReboot restarts controllers and polls
 * until one answers. The order matters: without joined files there is no block to send, and the
 * array refuses a block out of turn. Waits are recorded rather than slept through, and takePauses
 * hands over the seconds and empties the record.
 */
#include "sim/families/microcode.h"

#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>
#include <qelm/microcode.h>

#include "ops/microcode/download.h"
#include "ops/microcode/restart.h"
#include "ops/microcode/start_file.h"
#include "sim/families/identity.h"
#include "support/fake_clock.h"
#include "support/microcode_disks.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

namespace fs = std::filesystem;
using sim::Microcode;
using testing::ElementsAre;

// Bytes that show any slip, and differ with the seed.
std::string program(size_t length, int seed) {
  std::string bytes(length, '\0');
  // 251 is prime, so the pattern does not fall in step with the blocks: 30000 % 251 is 131, and
  // the second block starts with other bytes than the first.
  for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>((i + seed) % 251);
  return bytes;
}

// The revision begins at byte 16 and has 6 characters, so a file needs 22 bytes to hold it. The 21
// bytes used as a fault further down are one short.
std::string revisionFile(const std::string& revision) {
  return program(16, 1) + revision + program(10, 2);
}

// Two disks for a KX220: a main program of 65000 bytes, an empty overlay, and nine of ten bytes.
struct KX220Set {
  std::string management = revisionFile("0405/A") + "overlays";
  std::string main = program(65000, 3);
  std::string overlays;

  KX220Set() {
    // The main program crosses to the next disk at byte 40000, so it comes out whole only if the
    // second part is appended to the first.
    putDisk("01", "02", {{"MAINPRG.DAT", main.substr(0, 40000)}, {"OVLIDX.DAT", "overlays"}});
    Files second{{"PRGMAG.DAT", revisionFile("0405/A")},
                 {"MAINPRG.DAT", main.substr(40000)},
                 {"OVLPG00.DAT", ""}};
    for (const int n : {1, 2, 3, 4, 5, 6, 8, 9, 10}) {
      second.emplace_back(formatText("OVLPG%02d.DAT", n), program(10, n));
      overlays += second.back().second;
    }
    putDisk("02", "00", second);
  }

  void expectReceivedBy(TestArray& array) const {
    const Microcode& microcode = array->family<Microcode>();
    EXPECT_TRUE(microcode.complete());
    EXPECT_EQ(asText(microcode.received(Microcode::Management)), management);
    EXPECT_TRUE(asText(microcode.received(Microcode::MainProgram)) == main);
    EXPECT_EQ(asText(microcode.received(Microcode::Overlay)), overlays);
  }
};

// Sends every block to controller 1, with flag 7, and gives their number.
int downloadAll() {
  int count = 0;
  EXPECT_EQ(KX_GetMicroDownloadCount(kUnit, &count), 0U);
  for (int n = 0; n < count; ++n) EXPECT_EQ(KX_MicroDownload(kUnit, n, 7, 1), 0U) << n;
  return count;
}

// The commands so far, each as its operation code and controller.
std::string history(TestArray& array) {
  // The log is emptied as well, so a call gives the commands since the one before.
  std::string text;
  for (const sim::Command& command : array->commands()) {
    text += formatText("%02X/%d ", static_cast<int>(command.op), command.controller);
  }
  array->clearLog();
  return text;
}

TEST(Microcode, GoesFromTheDisksIntoService) {
  TestArray array{kKX220Scsi};
  const KX220Set set;
  ASSERT_EQ(KX_MicroFileConcat2(kUnit, "d01//"), 0U);
  char revision[QELM_MICRO_REVISION_SIZE];
  EXPECT_EQ(KX_GetNewMicroRevision(revision), 0U);
  EXPECT_STREQ(revision, "0405/A");

  // One block of management data, three for the 65000 bytes of main program at 30000 each, and
  // nine overlays. The empty overlay 0 adds none.
  EXPECT_EQ(downloadAll(), 13);
  EXPECT_EQ(KX_MicroDownload(kUnit, 13, 0, 1), 260U);
  set.expectReceivedBy(array);
  const auto blocks = array->commands(Op::WriteBuffer);
  ASSERT_EQ(blocks.size(), 13U);
  EXPECT_EQ(blocks[1].controller, 1);
  // Bytes 6 to 8 are the length: 0x7550 is 30032, a header of 32 bytes and 30000 bytes of program.
  EXPECT_EQ(blocks[1].cdb.hex(), "3B 05 00 00 00 00 00 75 50 00");
  // 0x28 is the 40 bytes of PRGMAG.DAT and OVLIDX.DAT together, 0x0C the 12 blocks that follow,
  // and 7 the caller's flag. In block 3, 0x1388 is the 5000 bytes left after two full blocks.
  EXPECT_EQ(hexText(blocks[0].data.slice(0, 32)),
            "00000000000000000000000C0000002800000000000000070000000000000000");
  EXPECT_EQ(hexText(blocks[3].data.slice(0, 32)),
            "0000000100000003000000000000138800000000000000010000000000000000");

  EXPECT_EQ(KX_MicroReplace(kUnit, 1), 0U);
  EXPECT_THAT(array->family<sim::Identity>().revision, ElementsAre("0409/A", "0405/A"));

  EXPECT_EQ(KX_CancelMicroFileConcat(), 0U);
  EXPECT_TRUE(fs::is_empty("micro"));
  EXPECT_EQ(KX_GetNewMicroRevision(revision), 260U);
  EXPECT_STREQ(revision, "");
}

TEST(Microcode, CrossesASerialLineAndAUnitAttention) {
  TestArray array{kKX220Scsi, sim::Link::Serial};
  const KX220Set set;
  // 1932 bytes leave 1900 after the header, so the main program needs 35 blocks. The 45 blocks and
  // the one repeated after the unit attention make 46 commands.
  array->family<Microcode>().maxBlockLength = 1932;
  array->inject(
      {.op = Op::WriteBuffer, .skip = 2, .status = sim::unitAttention(), .afterData = true});
  ASSERT_EQ(KX_MicroFileConcat2(kUnit, "d01"), 0U);
  EXPECT_EQ(downloadAll(), 1 + 35 + 9);
  EXPECT_EQ(array->changesSent(), 46U);
  set.expectReceivedBy(array);
}

TEST(Microcode, LaterModelsHaveTheirOwnFiles) {
  const struct {
    sim::Profile profile;
    const char* startFile;
    std::string_view flash;
  } cases[] = {{kKX330Fibre, "START330.DAT", "prg"}, {kKX440Fibre, "START440.DAT", "main"}};
  for (const auto& [profile, startFile, flash] : cases) {
    TestArray array{profile};
    Files files{{"PRGMAG.DAT", revisionFile(profile.revision)},
                {"OVLIDX.DAT", ""},
                {"FM1PRG.DAT", "prg"},
                {"FM1MAIN.DAT", "main"},
                {"MAINPRG.DAT", program(30000, 0)}};
    // Each overlay holds its own number as one hex digit, so the received text shows choice and
    // order: 6 and 7 are left out.
    for (int n = 0; n <= 10; ++n)
      files.emplace_back(formatText("OVLPG%02d.DAT", n), formatText("%X", n));
    putDisk("01", "00", files, startFile);
    ASSERT_EQ(KX_MicroFileConcat2(kUnit, "d01"), 0U);
    EXPECT_EQ(downloadAll(), 12);
    const Microcode& microcode = array->family<Microcode>();
    EXPECT_EQ(asText(microcode.received(Microcode::Overlay)), "01234589A");
    EXPECT_EQ(asText(microcode.received(Microcode::FlashProgram)), flash);
  }
}

TEST(MicroFileConcat, TakesOnlyListedFilesAndStartsAfreshWithDiskOne) {
  TestArray array{kKX220Scsi};
  // A listed file that is missing is passed over, and lower-case names are found. Unknown names
  // are not copied, neither the one with a path nor the one that fills its 12-byte field without a
  // NUL.
  putDisk("01", "05",
          {{"MAINPRG.DAT", "one"},
           {"OVLPG00.DAT", ""},
           {"OVLPG07.DAT", ""},
           {"../OUT.DAT", "out"},
           {"MAINPRG.DATX", "no NUL"}});
  fs::remove("d01/OVLPG00.DAT");
  fs::rename("d01/MAINPRG.DAT", "d01/mainprg.dat");
  fs::rename("d01/START220.DAT", "d01/start220.dat");
  const std::string longPath = "d01" + std::string(300, '/') + "../d01";

  // The second run must replace the first; appending to it would give "oneone".
  for (int run = 0; run < 2; ++run) {
    int next = 0;
    EXPECT_EQ(KX_MicroFileConcat(kUnit, longPath.c_str(), 1, &next), 0U);
    EXPECT_EQ(next, 5);
    EXPECT_EQ(contentOf("micro/MAINPRG.DAT"), "one");
    EXPECT_EQ(std::distance(fs::directory_iterator{"micro"}, {}), 1);
    EXPECT_EQ(contentOf("OUT.DAT"), "out");
  }
}

TEST(MicroFileConcat, ReportsEveryFaultOfADisk) {
  TestArray array{kKX220Scsi};
  // Returns the fault as a closure, because it has to be applied after putDisk has written the
  // good disk.
  const auto put = [](const char* file, const std::string& content) {
    return [=] { putFile(fs::path{"d01"} / file, content); };
  };
  const struct {
    const char* fault;
    std::function<void()> cause;
    unsigned result;
  } cases[] = {
      {"no start file", [] { fs::remove("d01/START220.DAT"); }, 260},
      {"another disk", put("START220.DAT", "03.."), 4101},
      {"a short number", put("START220.DAT", "1"), 261},
      {"no end file", [] { fs::remove("d01/END.DAT"); }, 260},
      {"an empty end file", put("END.DAT", ""), 261},
      {"no number there", put("END.DAT", "-0"), 261},
      {"no revision", [] { fs::remove("d01/PRGMAG.DAT"); }, 261},
      {"a short revision", put("PRGMAG.DAT", program(21, 0)), 261},
      {"an old revision", put("PRGMAG.DAT", revisionFile("0403/Z")), 4100},
      {"an old model", put("PRGMAG.DAT", revisionFile("0209/A")), 4100},
      {"a read error",
       [] { fs::remove("d01/MAINPRG.DAT"), fs::create_directory("d01/MAINPRG.DAT"); }, 260},
      {"a file that does not open",
       [] { fs::remove("d01/MAINPRG.DAT"), fs::create_symlink("MAINPRG.DAT", "d01/MAINPRG.DAT"); },
       260},
      {"an old file that stays", [] { fs::create_directory("micro/MANAGE.DAT"); }, 265},
  };
  for (const auto& [fault, cause, result] : cases) {
    putDisk("01", "00", {{"PRGMAG.DAT", revisionFile("0404/A")}, {"MAINPRG.DAT", "main"}});
    cause();
    int next = 0;
    EXPECT_EQ(KX_MicroFileConcat(kUnit, "d01", 1, &next), result) << fault;
    EXPECT_EQ(KX_MicroFileConcat2(kUnit, "d01"), 4106U) << fault;
  }
}

TEST(MicroFileConcat, ASetEndsAtItsFirstFailure) {
  TestArray array{kKX220Scsi};
  const KX220Set set;
  EXPECT_EQ(KX_MicroFileConcat2(kUnit, nullptr), 258U);
  EXPECT_EQ(KX_MicroFileConcat2(kUnit, "d02"), 4105U);
  {
    // One byte short of the 65000 that both disks bring together, so disk 1 still fits and the
    // failure falls on disk 2, as 4107.
    const FullDisk full{64999};
    EXPECT_EQ(KX_MicroFileConcat2(kUnit, "d01"), 4107U);
  }
  // A next number that does not lead onward ends the set, with 4107 from the second disk and 4106
  // from the first, so disks that point back cannot cause a loop.
  putFile("d02/END.DAT", "01");
  EXPECT_EQ(KX_MicroFileConcat2(kUnit, "d01"), 4107U);
  putFile("d01/END.DAT", "01");
  EXPECT_EQ(KX_MicroFileConcat2(kUnit, "d01"), 4106U);

  fs::remove_all("micro");
  putFile("micro", "no directory");
  EXPECT_EQ(KX_MicroFileConcat2(kUnit, "d01"), 4108U);
  ::unsetenv("QELM_ROOT_DIR_PATH");
  EXPECT_EQ(KX_CancelMicroFileConcat(), 258U);
}

TEST(StartFile, PrintsARecordForADeveloper) {
  // The record interleaves what the print groups: each LBA is followed by its block number and two
  // reserved bytes. 0x00010002 is 65538 and 0x0104 is 260. The name fills its 12 bytes without a
  // NUL.
  const OwnedBytes record{sim::Image::fromHex(
      "4D41494E5052472E44415458 00010002 0003 A1A2 000000B0 0104 A3A4 C0000000 0005 A5A6")};
  testing::internal::CaptureStdout();
  printStartFile(StartFileRecord{record});
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "name: MAINPRG.DATX\nsize: 65538\ncount: 3\nLBA: b0, c0000000\nblock: 260, 5\n"
            "rsv1: a1, a2, a3, a4, a5, a6\n");
}

TEST(MicroDownload, SendsNoBlockThatItCannotVouchFor) {
  TestArray array{kKX220Scsi};
  const KX220Set set;
  EXPECT_EQ(KX_MicroDownload(kUnit, 0, 0, -1), 260U);
  ASSERT_EQ(KX_MicroFileConcat2(kUnit, "d01"), 0U);
  EXPECT_EQ(KX_MicroDownload(kUnit, -1, 0, 0), 258U);
  EXPECT_EQ(KX_MicroDownload(kUnit, 0, 0, 2), 258U);
  {
    // Block 0 is the 40 bytes of management data, which are put together in a file before they are
    // sent; 39 bytes do not hold them.
    const FullDisk full{39};
    EXPECT_EQ(KX_MicroDownload(kUnit, 0, 0, 0), 265U);
  }
  fs::remove("micro/OVLPG02.DAT");
  int count = 0;
  EXPECT_EQ(KX_GetMicroDownloadCount(kUnit, &count), 0U);
  EXPECT_EQ(count, 12);
  // Block 4 is overlay 1, so block 5 would be the removed overlay 2. It is refused, and the next
  // file does not take its place.
  EXPECT_EQ(KX_MicroDownload(kUnit, 5, 0, 0), 260U);
  EXPECT_EQ(array->changesSent(), 0U);

  EXPECT_EQ(KX_MicroDownload(kUnit, 4, 0, 0), 0x01052600U);  // out of turn, says the array
  fs::remove("micro/OVLIDX.DAT");
  EXPECT_EQ(KX_GetMicroDownloadCount(kUnit, &count), 260U);
}

// The second and third digits must stay the same, even where the number grows, as in 0405/B. The
// fourth may not fall, nor may the letter while the digits are equal. A leading 4 passes where a
// leading 3 does not.
TEST(MicroDownload, AKX110NeverGoesBack) {
  for (const char* next : {"0305/B", "4305/C", "0306/A"})
    EXPECT_EQ(versionCheck("0305/B", next), 0U) << next;
  for (const char* next : {"0305/A", "0304/Z", "3305/B", "0405/B", "0355/B"}) {
    EXPECT_EQ(versionCheck("0305/B", next), 4100U) << next;
  }
}

TEST(MicroReplace, WaitsUntilThePartnerSeesTheControllerAgain) {
  TestArray array{kKX330Fibre};
  array->family<Microcode>().replacePolls = 2;
  EXPECT_EQ(KX_MicroReplace(kUnit, 1), 0U);
  const sim::Command command = array->commands(Op::WriteBuffer).at(0);
  EXPECT_EQ(command.cdb.hex(), "3B 05 00 00 00 00 00 00 10 40");
  EXPECT_EQ(hexText(command.data), "01000000000000000000000000000000");
  // A status read, the command, two polls in vain and one that succeeds. Command and polls go to
  // controller 0, as controller 1 is the one that restarts.
  EXPECT_EQ(history(array), "1A/0 3B/0 1A/0 1A/0 1A/0 ");
  EXPECT_THAT(takePauses(), ElementsAre(60, 10, 10));

  // With controller 0 restarting, the polls go to its partner. Once controller 1 is unplugged,
  // controller 0 has to be polled itself.
  EXPECT_EQ(KX_MicroReplace(kUnit, 0), 0U);
  EXPECT_EQ(history(array), "1A/0 1A/1 3B/0 1A/1 1A/1 1A/1 ");
  array.unplug(1);
  EXPECT_EQ(KX_MicroReplace(kUnit, 0), 0U);
  EXPECT_EQ(history(array), "1A/0 3B/0 1A/0 1A/0 1A/0 ");
}

TEST(MicroReplace, AKX440IsGivenTheTimeThatItsFirstControllerAsksFor) {
  TestArray array{kKX440Fibre};
  sim::Image& status = array->page(0x33).image();
  const auto askForMore = [&](sim::Image& reply) {
    reply.put16(reply.size() - status.size() + 110, 99);
  };
  // Byte 108 holds the wait for a reboot and byte 110 the one for a replacement. The 99 that
  // controller 1 reports must not turn up among the pauses.
  status.put16(108, 6);
  status.put16(110, 5);
  array->inject({.page = 0x33, .controller = 1, .editReply = askForMore});
  EXPECT_EQ(KX_MicroReplace(kUnit, 0), 0U);
  EXPECT_EQ(KX_UnitReboot(kUnit), 0U);

  // The times stay for the whole process, so the usual ones come last.
  status.put16(108, 180);
  status.put16(110, 80);
  EXPECT_EQ(KX_MicroReplace(kUnit, 1), 0U);
  EXPECT_THAT(takePauses(), ElementsAre(5, 6, 80));
}

TEST(MicroReplace, GivesUpAtARefusalOrAfterThirtyPolls) {
  TestArray array{kKX220Scsi};
  array->inject({.op = Op::WriteBuffer, .status = sim::invalidFieldInData()});
  EXPECT_EQ(KX_MicroReplace(kUnit, 1), 0x01052600U);
  array->inject({.page = 0x33, .skip = 1, .status = sim::check(2, 0x0400)});
  EXPECT_EQ(KX_MicroReplace(kUnit, 1), 4102U);
  EXPECT_THAT(takePauses(), ElementsAre(60));
  // The first two commands pass and the rest hang up. The 30 polls have one long wait before them
  // and 29 short ones between.
  array->inject({.skip = 2, .times = sim::kAlways, .hangUpAt = 0});
  EXPECT_EQ(KX_MicroReplace(kUnit, 1), 4102U);
  EXPECT_EQ(takePauses().size(), 1U + 29);
}

TEST(MicroReplace, RefusesWhatTheUnitCannotDo) {
  const struct {
    sim::Profile profile;
    int ctl;
    unsigned result;
  } cases[] = {{kKX440Fibre, 0x80, 259},
               {kKX440Fibre, -1, 259},
               {{.revision = "0508/A", .dual = false}, 1, 259},
               {{.revision = "0409/A", .dual = false}, 1, 267},
               {{.revision = "0403/A"}, 0, 257}};
  for (const auto& [profile, ctl, result] : cases) {
    TestArray array{profile};
    EXPECT_EQ(KX_MicroReplace(kUnit, ctl), result);
    if (result == 267) {
      EXPECT_EQ(KX_UnitReboot(kUnit), result);
    }
    EXPECT_EQ(array->changesSent(), 0U);
  }
}

TEST(UnitReboot, FlushesRebootsAndAsksTheControllersInTurn) {
  TestArray array{kKX330Fibre};
  array->family<Microcode>().rebootPolls = 3;
  EXPECT_EQ(KX_UnitReboot(kUnit), 0U);
  EXPECT_EQ(hexText(array->commands(Op::WriteBuffer).at(0).data),
            "80000000000000000000000000000000");
  // Polls alternate between the controllers. Those to 0, 1 and 0 go unanswered and leave no entry;
  // the fourth reaches 1, after 120 + 3 * 20 seconds.
  EXPECT_EQ(history(array), "35/0 3B/0 1A/1 ");
  EXPECT_THAT(takePauses(), ElementsAre(120, 20, 20, 20));

  array->family<Microcode>().rebootPolls = 13;
  EXPECT_EQ(KX_UnitReboot(kUnit), 4103U);
  EXPECT_EQ(takePauses().size(), 1U + 12);
}

TEST(MicroReplace, KeepsToItsLimitsAndWaitsForNobodyWithoutAController) {
  TestArray array{kKX330Fibre};
  Unit unit{array.record()};
  MicroReplace restart{unit};
  restart.setReplaceRetryMax(2);
  restart.setTotalWaitTime(15);
  array->inject({.times = sim::kAlways, .hangUpAt = 0});
  // Two polls have one pause between them. The reboot wait of 15 seconds is used up after two
  // pauses of 10, and the first 60 do not count towards it.
  EXPECT_FALSE(restart.replaceWait(0));
  EXPECT_FALSE(restart.rebootWait());
  EXPECT_THAT(takePauses(), ElementsAre(60, 10, 60, 10, 10));

  unit.invalidateController(0);
  unit.invalidateController(1);
  EXPECT_FALSE(restart.rebootWait());
  EXPECT_THAT(takePauses(), ElementsAre());
}

TEST(UnitReboot, TellsNotReadyFromOtherRefusals) {
  TestArray array{kKX440Fibre};
  const sim::Status notReady = sim::check(2, 0x9501);
  // A flush that fails stops the reboot, since data may still be in the cache. The not-ready
  // status further down lets the reboot go on.
  array->inject({.op = Op::SynchronizeCache, .status = sim::check(4, 0x4400)});
  EXPECT_EQ(KX_UnitReboot(kUnit), 0x01044400U);
  EXPECT_EQ(history(array), "1A/0 35/0 ");

  array->inject({.op = Op::SynchronizeCache, .status = notReady});
  // The first read of the page passes and the poll is refused, but this refusal counts as a sign
  // of life, so the unit is taken to be back.
  array->inject({.page = 0x33, .skip = 1, .status = sim::check(2, 0x0400)});
  EXPECT_EQ(KX_UnitReboot(kUnit), 0U);
  EXPECT_EQ(history(array), "1A/0 35/0 3B/0 1A/0 ");

  // Not ready at the first read leaves out the flush, and not ready at the poll ends in 4103
  // without another try.
  array->inject({.page = 0x33, .times = 2, .status = notReady});
  EXPECT_EQ(KX_UnitReboot(kUnit), 4103U);
  EXPECT_EQ(history(array), "1A/0 3B/0 1A/0 ");

  array.unplug(0);
  EXPECT_EQ(KX_UnitReboot(kUnit), 0U);
  EXPECT_EQ(array->commands(Op::WriteBuffer).at(0).data.u8(0), 0x81);
}

}  // namespace
}  // namespace qelm::test
