/*
 * Runs the alert program and interval calls against real files in a temporary root, and compares
 * result codes, file contents and log lines. A stored program passes through Execap.cfg, which is
 * read again for each run, while a trial takes its command straight from the caller. Programs run
 * in the background, so the tests look for a marker file that the command creates.
 */
#include <thread>

#include <gmock/gmock.h>
#include <qelm/alerts.h>

#include "support/temporary_root.h"

namespace qelm::test {
namespace {

// The copy adds no NUL; the zeroed array supplies it for any name shorter than the field.
ExProgramInfo program(std::string_view command, int on = 1, int mode = 0) {
  ExProgramInfo info{on, mode, {}};
  command.copy(info.program_name, sizeof info.program_name);
  return info;
}

// Looks up to 2000 times, 5 ms apart, so a program that never runs costs about ten seconds.
bool appears(const std::string& marker) {
  for (int i = 0; i < 2000 && !std::filesystem::exists(marker); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds{5});
  }
  return std::filesystem::exists(marker);
}

TEST(AlertProgram, LongestCommandIsStoredAndRunWholeEvenWhenOff) {
  TemporaryRoot root;
  // 5 + 488 + 6 makes 499 characters, one below the 500 that are refused. The file name stands
  // last, so a command cut short would create something other than the marker.
  const std::string command = "touch" + std::string(488, ' ') + "marker";
  const ExProgramInfo info = program(command, 0, 1);
  ASSERT_EQ(KX_SetExProgramInfo(&info), 0U);
  EXPECT_EQ(contentOf("Execap.cfg"), "0\n1\n" + command + "\n");

  ExProgramInfo read;
  ASSERT_EQ(KX_GetExProgramInfo(&read), 0U);
  EXPECT_EQ(read.on_off, 0);
  EXPECT_EQ(read.exec_mode, 1);
  EXPECT_EQ(read.program_name, command);
  EXPECT_EQ(KX_ExecuteProgram(), 0U);
  EXPECT_TRUE(appears("marker"));
}

TEST(AlertProgram, TrialRunsInTheBackgroundAndStoresNothing) {
  TemporaryRoot root;
  // The command waits for `go`, which is written only after the call returns. A call that waited
  // for its program would sit until `timeout` killed it, and no marker would appear.
  ExProgramInfo info = program("timeout 10 sh -c 'until [ -e go ]; do sleep .01; done; >marker'");
  EXPECT_EQ(KX_ExecuteProgramTest(&info), 0U);
  putFile("go", "");
  EXPECT_TRUE(appears("marker"));
  // The trial left no Execap.cfg, so there is no stored program to run.
  EXPECT_EQ(KX_ExecuteProgram(), 260U);

  info = program("");
  EXPECT_EQ(KX_ExecuteProgramTest(&info), 2565U);
  // The shell leaves with status 1 before it reaches `true`, and that failure is reported.
  info = program("exit 1; true");
  EXPECT_EQ(KX_ExecuteProgramTest(&info), 2565U);
  info = program(std::string(500, ':'));
  EXPECT_EQ(KX_ExecuteProgramTest(&info), 258U);
}

TEST(AlertProgram, FileIsCheckedBeforeAnythingRuns) {
  TemporaryRoot root;
  // The first case shows what is allowed: notes, blanks around numbers, a sign, CR line ends and
  // extra lines. A file without a command can be read, but not run. In the last case the trailing
  // blanks count, making 500 characters.
  const struct {
    std::string file;
    KXResult read, run;
  } cases[] = {
      {"# note\n 1 \r\n+0\n#old\ntrue\nignored", 0, 0},
      {"0\n1\n", 0, 2565},
      {"1\n1\n", 261, 261},
      {"0\n", 261, 261},
      {"1x\n0\ntrue\n", 261, 261},
      {"1\n2\ntrue\n", 261, 261},
      {"1\n0\ntrue" + std::string(496, ' ') + "\n", 261, 261},
  };
  for (const auto& [file, read, run] : cases) {
    SCOPED_TRACE(file);
    putFile("Execap.cfg", file);
    // The old name shows that a failed read empties the field too.
    ExProgramInfo info = program("stale");
    EXPECT_EQ(KX_GetExProgramInfo(&info), read);
    EXPECT_STREQ(info.program_name, run == 0 ? "true" : "");
    EXPECT_EQ(KX_ExecuteProgram(), run);
  }
}

TEST(AlertProgram, SurvivesWhatCannotBeStored) {
  TemporaryRoot root;
  putFile("Execap.cfg", "old");
  // A line break would spread the command over two lines of the file, and a leading # would make
  // it a note when read back.
  for (const ExProgramInfo& info :
       {program(""), program("a", 2), program("a", 1, -1), program("a\nb"), program("#a"),
        program(std::string(500, 'a'))}) {
    EXPECT_EQ(KX_SetExProgramInfo(&info), 258U);
  }
  const ExProgramInfo info = program("a");
  // The FullDisk temporary lasts to the end of this statement, so the disk is full for this one
  // call.
  const KXResult onFullDisk = (FullDisk{}, KX_SetExProgramInfo(&info));
  EXPECT_EQ(onFullDisk, 265U);
  EXPECT_EQ(contentOf("Execap.cfg"), "old");
  ::setenv("QELM_ROOT_DIR_PATH", "missing/root", 1);
  EXPECT_EQ(KX_SetExProgramInfo(&info), 260U);
}

TEST(AlertInterval, IsOneUntilAValidValueIsStored) {
  TemporaryRoot root;
  int interval = 0;
  EXPECT_EQ(KX_GetAlertInterval(&interval), 0U);
  EXPECT_EQ(interval, 1);
  EXPECT_EQ(KX_SetAlertInterval(720), 0U);
  EXPECT_THAT(logLines("apilog"), testing::ElementsAre(testing::HasSubstr("KX_GetAlertInterval"),
                                                       testing::HasSubstr("KX_SetAlertInterval")));

  EXPECT_EQ(KX_SetAlertInterval(0), 258U);
  EXPECT_EQ(KX_SetAlertInterval(721), 258U);
  const KXResult onFullDisk = (FullDisk{}, KX_SetAlertInterval(5));
  EXPECT_EQ(onFullDisk, 265U);
  EXPECT_EQ(contentOf("interval.cfg"), "720\n");
  EXPECT_EQ(KX_GetAlertInterval(nullptr), 258U);
}

TEST(AlertInterval, FirstLineMustBeOneNumberInRange) {
  TemporaryRoot root;
  // 721 is refused but still handed back, while text that is no single number gives 0. 4294967297
  // is 2^32 + 1, which would pass as 1 if cut to 32 bits.
  const struct {
    const char* file;
    KXResult result;
    int interval;
  } cases[] = {{"720\n", 0, 720}, {" \t15 \r\nrest", 0, 15}, {"721\n", 261, 721}, {"", 261, 0},
               {"\n5\n", 261, 0}, {"4294967297\n", 261, 0},  {"5 min", 261, 0}};
  for (const auto& [file, result, expected] : cases) {
    putFile("interval.cfg", file);
    int interval = -1;
    EXPECT_EQ(KX_GetAlertInterval(&interval), result) << file;
    EXPECT_EQ(interval, expected) << file;
  }
}

}  // namespace
}  // namespace qelm::test
