/*
 * Tests the text list of system parameters that KX_SystemParamExport writes and
 * KX_SystemParamImport reads, against simulated arrays of several models and microcode revisions.
 * Most tests build a TestArray, let the export write the list, alter its text and import it again.
 * They then judge the result code, the WizardParam read back and the writes that the array
 * received. The list passes through one file name, which each export or import overwrites, so
 * tests hold the list as a string between steps. Refused lists must leave the array without a
 * change.
 */
#include <iconv.h>

#include <memory>
#include <regex>

#include <qelm/system_parameters.h>
#include <qelm/wizard.h>

#include "core/text.h"
#include "files/system_parameters/items.h"
#include "sim/families/options.h"
#include "sim/families/wizard.h"
#include "support/reports.h"
#include "support/test_array.h"

namespace {
// Shared by the whole program: while it is true, conversions opened in any test fail. A test that
// sets it must clear it again before it ends.
bool convertersAreMissing = false;
}

// The linker sends the program's calls of iconv_open() here.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" iconv_t __real_iconv_open(const char* to, const char* from);
// An unknown encoding name makes the real iconv_open() fail by itself, so callers meet its genuine
// error result and errno instead of an imitation.
extern "C" iconv_t __wrap_iconv_open(const char* to, const char* from) {
  return __real_iconv_open(convertersAreMissing ? "no such encoding" : to, from);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace qelm::test {
namespace {

constexpr const char* kList = "list.txt";
constexpr int kEnglish = QELM_LIST_ENGLISH;
constexpr int kJapanese = QELM_LIST_JAPANESE;
constexpr int kTakeOverOption = 3;

// The newest microcode of each kind, which has every line.
const sim::Profile kKX220{.revision = "040B/A"};
const sim::Profile kKX330{.revision = "055F/A"};
const sim::Profile kKX440{.revision = "0653/C"};

// iconv_open() reports failure as the descriptor -1. The && then skips iconv_close(), which must
// not get that value; on success the probe's descriptor is closed again.
bool hasJapanese() {
  const iconv_t converter = iconv_open("EUC-JP", "UTF-8");
  return reinterpret_cast<intptr_t>(converter) != -1 && iconv_close(converter) == 0;
}

// Reads the settings back from the array, under the revision and device type of its own profile. A
// failed read is recorded with EXPECT, because gtest's ASSERT macros cannot be used in a function
// that returns a value.
std::unique_ptr<WizardParam> paramsOf(TestArray& array) {
  auto param = std::make_unique<WizardParam>();
  const sim::Profile& profile = array->profile();
  EXPECT_EQ(KX_GetWizardParam(kUnit, profile.revision.c_str(), profile.deviceType, param.get()),
            0U);
  return param;
}

// Reads the settings, lets `edit` alter them and writes the whole record back, so fields that the
// edit does not touch keep what the array reported. The ASSERT leaves only this function; the
// calling test goes on after a failed write.
void change(TestArray& array, const std::function<void(WizardParam&)>& edit) {
  const auto param = paramsOf(array);
  edit(*param);
  const sim::Profile& profile = array->profile();
  ASSERT_EQ(KX_SetWizardParam(kUnit, param.get(), profile.revision.c_str(), profile.deviceType),
            0U);
}

// Settings unlike a new array's, and unlike from one port, controller or flag to the next.
void vary(WizardParam& p) {
  p.dual_conf.startup_attr = QELM_STARTUP_DUAL_ACTIVE_TAKE_OVER;
  p.dual_conf.spare_disk = QELM_SPARE_TWO;
  p.dual_conf.connection_mode = 2;
  p.dual_conf.port_d_ctl[1] = 1;
  p.dual_conf.port_cnnct_mode1[0][1] = 4;
  p.dual_conf.port_cnnct_mode2[0][0] = 0x8400;
  p.dual_conf.delay_time = 15;
  // Copying the literal takes its terminating null along, so five characters are written and the
  // text ends where it should.
  std::ranges::copy("4711", p.dual_conf.serial);
  // Fills rows 2 to 5, with 0 in the last of them. The other rows stay as the array reported them.
  std::ranges::copy(std::array{0x007E6917U, 0x042C4703U, 1000U, 0U}, &p.drive_capacity.row[2]);
  // 0x28 is 0x20 with 0x08, and 0x1200 below is 0x1000 with 0x0200. Neighbouring options therefore
  // differ, and a list that mixed up two lines would show it.
  p.option.common = 0x28;
  p.e_option.common = 0x1200;
  p.mode_param = {.striping = 1, .buzzer = 0x80, .lu_size_report = 0, .reset = 0, .failures = 0x80};
  p.inquiry.cache_mode = 4;
  // The leading blank, the double blank, the # and the = are characters that also have a role in
  // the list's syntax, so the title shows whether quoting preserves them.
  std::ranges::copy(" Room  #2 = B", p.inquiry.web_title);

  p.target_id[1].target_id_mode = QELM_TARGET_MAPPING;
  p.target_id[1].target_config[0].mapping[15].lun[12] = 63;
  p.port_type[0].port_type = p.port_type[1].port_type = 0x80;
  p.port_type[1].port_mode[1] = 0x40;
  // Bits 29 and 27, two of the port options that EachOptionHasItsOwnBit walks through for a KX330
  // of device type 1.
  p.port_type[1].port_option[0].common = 0x28000000;
  p.ctl_opt[1] = {1, "ALPHA", "", 24, 0x20};
  p.lan_conf[1].dhcp_mode = 0x80;
}

// Returns the list as well as leaving it in kList. A failed export is only recorded, so the caller
// still gets whatever the file holds.
std::string exported(int language = kEnglish) {
  EXPECT_EQ(KX_SystemParamExport(kUnit, kList, QELM_WIZARD_RUNNING, language), 0U);
  return reportIn(kList);
}

// Overwrites kList with the given text first, so an earlier export survives only in the string
// that the caller kept.
KXResult import(const std::string& list, int language = kEnglish) {
  putFile(kList, list);
  return KX_SystemParamImport(kUnit, kList, language);
}

// An import fills the inquiry texts with blanks.
std::string trimmed(const std::string& list) {
  return std::regex_replace(list, std::regex{" +\n"}, "\n");
}

// If `end` does not occur, find() gives npos and the whole list comes back uncut, so a marker has
// to match the list's wording exactly.
std::string before(const std::string& list, std::string_view end) {
  return list.substr(0, list.find(end));
}

class InEachLanguage : public testing::TestWithParam<int> {
 protected:
  // A skip in SetUp() keeps the test body from running. English needs no converter here and is
  // tested on every system.
  void SetUp() override {
    if (GetParam() == kJapanese && !hasJapanese()) GTEST_SKIP() << "iconv lacks EUC-JP";
  }
};
INSTANTIATE_TEST_SUITE_P(SystemParameters, InEachLanguage, testing::Values(kEnglish, kJapanese));

// The export is called for the file it writes, which is compared with a stored report. For
// example, the KX330 in Japanese is held against system_parameters_kx330_ja.txt.
TEST_P(InEachLanguage, TheListOfEachModelHasItsFormat) {
  for (const auto& [model, profile] : {std::pair{"kx220", kKX220},
                                       {"kx330", {.revision = "055F/A", .deviceType = 1}},
                                       {"kx440", kKX440}}) {
    TestArray array{profile};
    array->family<sim::Options>().enable(kTakeOverOption);
    change(array, vary);
    exported(GetParam());
    expectReport(kList, std::string{"system_parameters_"} + model +
                            (GetParam() == kJapanese ? "_ja.txt" : ".txt"));
  }
}

// The first pass varies an array, exports it and imports its own list. The second pass gives that
// list to a fresh array with the same profile, which must then export the same settings. `list`
// lives outside the inner loop for this, and the source has to come first.
TEST_P(InEachLanguage, AListBringsAnotherArrayToTheSameSettings) {
  const sim::Profile profiles[] = {kKX220,
                                   kKX220Fibre,
                                   {.revision = "0409/A", .dual = false, .deviceType = 3},
                                   kKX330,
                                   kKX330With128Lus,
                                   {.revision = "0502"},
                                   {.revision = "0508", .dual = false},
                                   kKX440,
                                   {.revision = "0651/A", .dual = false, .deviceType = 2}};
  for (const sim::Profile& profile : profiles) {
    SCOPED_TRACE(profile.revision);
    std::string list;
    for (const bool source : {true, false}) {
      TestArray array{profile};
      array->family<sim::Options>().enable(kTakeOverOption);
      if (source) {
        change(array, vary);
        list = exported(GetParam());
      }
      EXPECT_EQ(import(list, GetParam()), 0U);
      const std::string again = exported(GetParam());
      // Compared without trailing blanks, since the import pads texts. The next import takes the
      // list with its padding, which shows that the padding does no harm.
      EXPECT_EQ(trimmed(again), trimmed(list));
      EXPECT_EQ(import(again, GetParam()), 0U);
    }
  }
}

TEST(SystemParameters, AJapaneseListIsEucJpAndReadsOnlyAsJapanese) {
  if (!hasJapanese()) GTEST_SKIP() << "iconv lacks EUC-JP";
  TestArray array{kKX330};
  // The export with language number 7 gives the Japanese list, whereas the import below refuses
  // number 2 with 258.
  const std::string list = exported(7);
  // Matched as bytes, so the check covers the encoding of the file and not just its wording.
  EXPECT_NE(list.find("\n---- \xB6\xA6\xC4\xCC\xA5\xD1\xA5\xE9\xA5\xE1\xA5\xBF ----\n"), list.npos);
  EXPECT_EQ(import(list, kEnglish), 1047U);
  EXPECT_EQ(import(list, 2), 258U);
  EXPECT_EQ(import(exported(), kJapanese), 1047U);

  const std::string striping =
      "\xA5\xC7\xA1\xBC\xA5\xBF\xA5\xB9\xA5\xC8\xA5\xE9\xA5\xA4\xA5\xD4\xA5\xF3\xA5\xB0\xA5\xB5"
      "\xA5\xA4\xA5\xBA";
  // The Japanese name of an item does not take the English suffix in brackets and gives 1031, the
  // code of the striping item. The full English name is accepted even in a Japanese list, as the
  // last import shows.
  EXPECT_EQ(import(edited(list, striping, striping + "(STRIPE SIZE)"), kJapanese), 1031U);
  // Has to stand before the last import, which is accepted and may send changes.
  EXPECT_EQ(array->changesSent(), 0U);
  EXPECT_EQ(import(edited(list, striping, "Data Striping Size(STRIPE SIZE)"), kJapanese), 0U);
}

TEST(SystemParameters, WithoutAConverterOnlyEnglishIsServed) {
  TestArray array{kKX440};
  convertersAreMissing = true;
  const std::string list = exported();
  // The refusal comes before the file is touched: kList still holds the English list that the
  // export above left there.
  EXPECT_EQ(KX_SystemParamExport(kUnit, kList, QELM_WIZARD_RUNNING, kJapanese), 257U);
  EXPECT_EQ(reportIn(kList), list);
  EXPECT_EQ(import(list, kJapanese), 257U);
  EXPECT_EQ(array->changesSent(), 0U);
  // Reached even when a check above fails, because EXPECT does not leave the test. An ASSERT in
  // between could leave the flag set for the tests that follow.
  convertersAreMissing = false;
}

// Each row names a text that the list lacks at the first revision and has at the second. This is
// no single threshold: NX Mode is absent at 0506, present at 0507, absent at 0508 and present
// again at 0508/A. LU Size is absent at 0559 but present at the lower 0509. A new line therefore
// needs its limits stated for each model.
TEST(SystemParameters, TheRevisionDecidesWhichLinesAreWritten) {
  const struct {
    const char *line, *without, *with;
  } cases[] = {{"ZOKAR", "040A/R", "040A/S"},
               {"ZOKAR", "0502", "0503"},
               {"Web Title", "0502", "0503"},
               {"Link Separation", "0502", "0503"},
               {"Third Party", "0503", "0504"},
               {"Product ID KX220", "0506", "0507"},
               {"NX Mode", "0506", "0507"},
               {"NX Mode", "0508", "0508/A"},
               {"Delay Planned", "0508/A", "0509"},
               {"RAID3", "0508/A", "0509"},
               {"NACA", "0509", "050A"},
               {"HP Connection mode2", "055A/L", "055A/M"},
               {"SUN Cluster", "050A", "050B"},
               {"Persistent RSV", "050D", "050E"},
               {"Changing Logical", "050E/L", "050E/M"},
               {"ftServer", "050E/M", "050E/N"},
               {"Multiple Stream", "050E/P", "050E/Q"},
               {"VJT", "050E/Z", "050F"},
               {"LU Size", "0559", "0509"},
               {"(Write)", "0651/L", "0651/M"}};
  for (const auto& [line, without, with] : cases) {
    for (const char* revision : {without, with}) {
      TestArray array{{.revision = revision}};
      // `revision == with` compares pointers, which is enough because the inner loop goes over the
      // very pointers of the row.
      EXPECT_EQ(exported().find(line) != std::string::npos, revision == with) << line << revision;
    }
  }
}

TEST(SystemParameters, AnExportThatIsRefusedOrFails) {
  TestArray array{kKX220};
  putFile(kList, "old");
  // Several arguments are bad at once, and the answer 4 shows that the unknown unit outranks the
  // null file name and the bad set number.
  EXPECT_EQ(KX_SystemParamExport("other", nullptr, 2, kEnglish), 4U);
  EXPECT_EQ(KX_SystemParamExport(kUnit, nullptr, 0, kEnglish), 258U);
  EXPECT_EQ(KX_SystemParamExport(kUnit, kList, 2, kEnglish), 258U);
  EXPECT_EQ(KX_SystemParamExport(kUnit, kList, -1, kEnglish), 258U);
  // Refused arguments must not cost the user an existing file, so the old content is still there.
  EXPECT_EQ(contentOf(kList), "old");
  // /dev/full can be opened but refuses the data with "no space left", which brings out the code
  // for a failed write.
  EXPECT_EQ(KX_SystemParamExport(kUnit, "/dev/full", 0, kEnglish), 265U);

  const std::string header = before(exported(), "----");
  // The injected sense key 5 and code 0x2600 come back inside the result 0x01052600. The file then
  // holds the header alone, the part of the list before the first "----".
  array->inject({.op = Op::ModeSense, .page = 0x3E05, .status = sim::check(5, 0x2600)});
  EXPECT_EQ(KX_SystemParamExport(kUnit, kList, 0, kEnglish), 0x01052600U);
  EXPECT_EQ(reportIn(kList), header);
}

// Here the header is written up to an empty unit type before the call answers 257, so the file is
// replaced although no list follows.
TEST(SystemParameters, AnOldKX220HasNoList) {
  TestArray array{{.revision = "0407/Z"}};
  EXPECT_EQ(KX_SystemParamExport(kUnit, kList, 0, kEnglish), 257U);
  EXPECT_TRUE(contentOf(kList).ends_with("Array Unit Type : \n\n"));
}

// Reading the alternative set, a controller whose page cannot be read is dropped and the export
// still succeeds. Such a list serves for reading only: without its CTL0 section the import refuses
// it with 1047.
TEST(SystemParameters, TheAlternativeSetLeavesOutAControllerThatFails) {
  TestArray array{kKX440};
  array->family<sim::Wizard>().system(sim::Wizard::Set::Second).putText(40, 8, "SECOND");
  array->inject({.op = Op::ModeSense, .page = 0x3E0A, .status = sim::check(5, 0x2600)});
  ASSERT_EQ(KX_SystemParamExport(kUnit, kList, QELM_WIZARD_ALTERNATIVE, kEnglish), 0U);
  const std::string list = contentOf(kList);
  EXPECT_NE(list.find("Vendor ID = SECOND"), list.npos);
  EXPECT_EQ(list.find("CTL0"), list.npos);
  EXPECT_NE(list.find("CTL1"), list.npos);
  EXPECT_EQ(import(list), 1047U);
}

// The first `from` of an array's own list is replaced by `to`.
struct BadEdit {
  std::string from, to;
  KXResult code;
};

// Each edit starts again from the same list, and one array serves them all because a refused
// import must not alter it. The count at the end covers all the edits together. Trailing blanks
// are removed first so that an edit can match up to the end of a line.
void expectRefused(const sim::Profile& profile, std::initializer_list<BadEdit> edits) {
  TestArray array{profile};
  const std::string list = trimmed(exported());
  for (const auto& [from, to, code] : edits) {
    EXPECT_EQ(import(edited(list, from, to)), code) << from << " -> " << to;
  }
  EXPECT_EQ(array->changesSent(), 0U);
}

TEST(SystemParameters, ABadLineOfAKX220GivesItsItemsCode) {
  // The width of the gaps is free, as AnEditedListOfAKX220SetsWhatItSays imports "0b 7 -- 63". The
  // short rows below are thus refused for what they hold: 1A, 0E, 16 or an additional column.
  const std::string row = "0A        0           --       --";
  // An item's code covers its value, its name and its absence, while 1047 stands for a wrong
  // heading or frame. A replacement ending in "\n#" turns the rest of the old line into a comment,
  // so just the new value is judged. QELM12345 has nine characters for a field of eight. An
  // unclosed quote gives 261 even inside a # line, as does a value of 300 characters.
  expectRefused(kKX220,
                {{"list.\n", "list.\r\n", 1047},
                 {"KX Name :", "KX Name:", 1047},
                 {"Take-over Mode = ---", "Take-over Mode = Used", 1024},
                 {"Dual Active", "Hot Standby", 1024},
                 {"Port A = ---", "Port A = Ctl0", 1024},
                 {"One spare", "No spare", 1025},
                 {"All Port", "Port A", 1026},
                 {"NUMBER) = ", "NUMBER) = 0000\n#", 1027},
                 {"NUMBER) = ", "NUMBER) = 123\n#", 1027},
                 {"Row 1 = 72GB", "Row 1 = Manual(123456789)", 1028},
                 {"Row 1 = 72GB", "Row 1 = Manual(3E8) x", 1028},
                 {"YUSK", "VxVM DMP", 1029},
                 {"TV8200", "YUSK", 1029},
                 {"HP Connection mode enable = ---", "HP Connection mode enable = ON", 1029},
                 {"  PROCOM mode enable = OFF\n", "", 1030},
                 {"64KB", "128KB", 1031},
                 {"(BUZZER) = ON", "=ON", 1032},
                 {"Auto Adjust", "---", 1033},
                 {"LIP MODE) = ON", "LIP MODE) = on", 1034},
                 {"Reset a Fault", "Reset", 1035},
                 {"QELM", "QELM12345", 1036},
                 {"QELM", "QE LM", 1036},
                 {"QELM", "QEL\xC4", 1036},
                 {"All OFF", "OFF", 1037},
                 {"M-LUN : YES", "M-LUN : ON", 1038},
                 {row, "1A 0 -- --", 1038},
                 {row, "0E 0 -- --", 1038},
                 {row, "0A 16 -- --", 1038},
                 {row, "0A 0 -- -- 1", 1038},
                 {"= Normal", "= Multiple", 1039},
                 {"Busy", "---", 1040},
                 {"Nothing", "Never", 1041},
                 {"Disable", "Enable(ABC C2)", 1042},
                 {"Disable", "Enable(NINELONG9 C0)", 1042},
                 {"Disable", "Disable(ABC C0)", 1042},
                 {"INF) = OFF", "INF) = ON", 1043},
                 {"VERIFY) = ON", "VERIFY) = YES", 1044},
                 {"192.0.2.16", "192.000.002.0016", 1045},
                 {"192.0.2.16", "192.0.2", 258},
                 {"A = STANDARD", "A = 33(66)MB/S", 1046},
                 {"CTL1", "CTL0", 1047},
                 {"--- Parameter ---", "Parameter", 1047},
                 {"UP = YES", "UP = ON", 1052},
                 {"UP = YES\n\n", "UP = YES", 261},
                 {"Option 1", "# see \"notes\nOption 1", 261},
                 {"---- CTL0", "# see \"notes\n---- CTL0", 261},
                 {"QELM", std::string(300, 'x'), 261}});
}

TEST(SystemParameters, ABadLineOfALaterModelOrOfOlderMicrocode) {
  // 63 is accepted elsewhere and 64 is refused. 4294967296 is 2 to the power of 32, which would
  // pass as 0 if the number were cut to 32 bits.
  expectRefused(kKX220Fibre, {{"Standard Mode", "NCR I/O path switch Mode", 1026},
                              {"  SGI", "ZOKAR mode enable = OFF\nSGI", 1030},
                              {"0A       --", "0A 15", 1038},
                              {"0A       --            0", "0A -- 64", 1038},
                              {"0A       --            0        0", "0A -- 0 4294967296", 1038},
                              {"0A       --", "0C --", 1038}});
  // A line that belongs to another model is refused with the code of its own item: the LU size
  // line gives 1035 here.
  expectRefused(kKX330, {{"    VxVM DMP mode enable = OFF\n", "", 1026},
                         {"Mapper mode enable = ---", "Mapper mode enable = ON", 1026},
                         {"Serial Number", "Serial Number(SERIAL NUMBER)", 1027},
                         {"Operation", "LU Size Report to the Host = ---\nOperation", 1035},
                         {"All OFF", "Sequential mode", 1037},
                         {"Separation = OFF", "Separation = ---", 1026}});
  // Revision 0503 is the last one without the Third Party line, so a list that contains it is
  // refused.
  expectRefused({.revision = "0503"},
                {{"ROM Pseudo", "Third Party Process Logout Mode\nROM Pseudo", 1040},
                 {"A = STANDARD", "A = 13(26)MB/S", 1046}});
  // The delay may be at most 60, so 61 fails. 4294967326 is 2 to the power of 32 plus 30 and would
  // look like a valid 30 after wrapping. The web title needs its quotes and a blank after the
  // equals sign, and 33 characters are too many.
  expectRefused(kKX440, {{"Shutdown = 0", "Shutdown = 61", 1054},
                         {"Shutdown = 0", "Shutdown = -1", 1054},
                         {"Shutdown = 0", "Shutdown = - 1", 1054},
                         {"Shutdown = 0", "Shutdown = 4294967326", 1054},
                         {"Delay Planned Shutdown = 0\n", "", 1054},
                         {"  NX Mode = OFF\n", "", 1030},
                         {"  Vendor", "ANSI Version = ---\nVendor", 1036},
                         {"Web Title\n", "", 1053},
                         {"\"Array\"", "Array", 1053},
                         {" = \"Array\"", " =\"Array\"", 1053},
                         {"\"Array\"", "\"Bob's\"", 1053},
                         {"\"Array\"", '"' + std::string(33, 'x') + '"', 1053}});
}

// A null name and a missing file both give 260. For a cut list the code depends on the place: one
// that stops before the CTL1 heading lacks a section and gives 1047, one that stops before Port
// Type breaks off within a section and gives 261.
TEST(SystemParameters, AMissingOrCutFileChangesNothing) {
  TestArray array{kKX220};
  const std::string list = exported();
  EXPECT_EQ(KX_SystemParamImport(kUnit, nullptr, kEnglish), 260U);
  EXPECT_EQ(KX_SystemParamImport(kUnit, "missing.txt", kEnglish), 260U);
  for (const auto& [end, code] : {std::pair{"System", 1047U},
                                  {"Date", 1047},
                                  {"System Startup", 261},
                                  {"---- CTL1", 1047},
                                  {"Port Type", 261},
                                  {"--- Parameter", 261},
                                  {"FD Back", 261}}) {
    EXPECT_EQ(import(before(list, end)), code) << end;
  }
  EXPECT_EQ(array->changesSent(), 0U);
}

// An import first sends its pages as a check, marked by bit(7, 6), and stores them only if the
// array accepts. With the check refused, each write seen so far must carry that mark and the delay
// must still be 0.
TEST(SystemParameters, NothingIsStoredUnlessTheArrayAcceptsTheCheck) {
  TestArray array{kKX440};
  const std::string list = edited(exported(), "Shutdown = 0", "Shutdown = 30 seconds");
  array->inject({.op = Op::ModeSelect, .page = 0x3E05, .status = sim::check(5, 0x2600)});
  EXPECT_EQ(import(list), 0x01052600U);
  for (const sim::PageWrite& write : array->writes()) EXPECT_TRUE(write.body.bit(7, 6));
  EXPECT_EQ(paramsOf(array)->dual_conf.delay_time, 0);

  // The same list now passes, since the injected error no longer applies, and "30 seconds" is
  // stored as 30.
  EXPECT_EQ(import(list), 0U);
  EXPECT_EQ(paramsOf(array)->dual_conf.delay_time, 30);
}

// A sign is allowed and the text after the digits is ignored, so "60s" gives 60. "012" gives 12,
// not the 10 that an octal reading would give.
TEST(SystemParameters, ADelayIsTheDecimalNumberThatItsValueBeginsWith) {
  TestArray array{kKX440};
  const std::string list = exported();
  for (const auto& [value, delay] : {std::pair{"+7", 7}, {"-0", 0}, {"60s", 60}, {"012", 12}}) {
    ASSERT_EQ(import(edited(list, "Shutdown = 0", std::string{"Shutdown = "} + value)), 0U)
        << value;
    EXPECT_EQ(paramsOf(array)->dual_conf.delay_time, delay) << value;
  }
}

TEST(SystemParameters, AnEditedListOfAKX220SetsWhatItSays) {
  TestArray array{kKX220};
  std::string list = exported();
  // The edits build on one another. They show what the reader tolerates: comment and blank lines,
  // an item without its bracketed name, free blanks around the equals sign, and option lines in
  // another order. ZOKAR is taken out and put back, switched on, in front of Multipath.
  for (const auto& [from, to] : {std::pair{"System parameter", "# edited\n \nSystem parameter"},
                                 {"(DUAL CONFIG) = Dual Active Mode", "   =   Hot Standby Mode  "},
                                 {"Take-over Mode = ---", "Take-over Mode = Used"},
                                 {"MODE) = Not Used", "MODE) = ---"},
                                 {"Row 0 = 72GB", "Row 0 = anything"},
                                 {"Row 3 = 72GB", "Row 3 = Manual(3e8)"},
                                 {"VxVM DMP mode enable = OFF\n  YUSK mode enable = OFF",
                                  "YUSK mode enable = ON\nVxVM DMP mode enable = OFF"},
                                 {"  ZOKAR mode enable = OFF\n", ""},
                                 {"  Multipath(", "ZOKAR mode enable = ON\nMultipath("},
                                 {"QELM", ""},
                                 {"M-TID,S-LUN : NO", "M-TID,S-LUN : YES"},
                                 {"Disable", "Enable( C1)"},
                                 {"D = STANDARD", "D = 40(80)MB/S"},
                                 {"UP = YES", "UP = NO"}}) {
    list = edited(list, from, to);
  }
  // Replaces the whole mapping table, from its first row up to Port Type, by a single row in lower
  // case.
  list = before(list, "  0A") + "0b 7 -- 63\n" + list.substr(list.find("Port Type"));
  ASSERT_EQ(import(list), 0U);
  EXPECT_FALSE(array->lastWrite(0x3E03).body.bit(7, 7));

  const auto param = paramsOf(array);
  EXPECT_EQ(param->dual_conf.startup_attr, 13);
  // The number in Manual() is hexadecimal: 3e8 is 1000.
  EXPECT_EQ(param->drive_capacity.row[3], 1000U);
  // Only YUSK was switched on in this word, and only ZOKAR, with 0x40, in the next.
  EXPECT_EQ(param->option.common, 0x20);
  EXPECT_EQ(param->e_option.common, 0x40);
  // The emptied vendor text reaches the array as eight blanks, not as nulls.
  EXPECT_EQ(array->lastWrite(0x3E03).body.hex(72, 8), "20 20 20 20 20 20 20 20");
  EXPECT_EQ(param->target_id[0].target_id_mode, 128);
  // The row for 0A went with the old table, which leaves 255 here. The row "0b 7 -- 63" sets entry
  // 7 of the second target to 63.
  EXPECT_EQ(param->target_id[0].target_config[0].multi[0], 255);
  EXPECT_EQ(param->target_id[0].target_config[1].multi[7], 63);
  EXPECT_EQ(param->ctl_opt[0].id_mode, 1);
  EXPECT_EQ(param->ctl_opt[0].id_front[0], ' ');
  EXPECT_EQ(param->sync_control[0].port_val[3].rate, 10);
  EXPECT_NE(exported().find("\n  0B        7           --       63\nPort Type"), list.npos);
}

// Each line that reads OFF is switched on alone, and must set this bit and no other.
TEST(SystemParameters, EachOptionHasItsOwnBit) {
  using Word = int (*)(const WizardParam&);
  const struct {
    sim::Profile profile;
    const char* firstLine;
    // The fields are plain int, which the function pointer type requires. An option at bit 31 thus
    // comes back negative, and the cast to uint32_t at the comparison restores it.
    Word word;
    // In the order of the lines from firstLine on. A 0 stands for a line that must leave this word
    // alone.
    std::vector<uint32_t> bits;
  } cases[] = {{kKX220, "VxVM", [](auto& p) { return p.option.common; }, {0x40, 0x20, 0x10, 0x08}},
               {kKX220, "TV8200", [](auto& p) { return p.option.scsi; }, {0x80, 0x40}},
               {kKX220Fibre, "HP Conn", [](auto& p) { return p.option.fibre; }, {0x08}},
               {kKX220,
                "Multipath",
                [](auto& p) { return p.e_option.common; },
                {0x4000, 0x2000, 0x1000, 0x800, 0x400, 0x200, 0x100, 0x40}},
               {kKX220Fibre, "SGI", [](auto& p) { return p.e_option.fibre; }, {0x80, 0x40}},
               {kKX220Fibre,
                "Port Option",
                [](auto& p) { return p.port_type[0].port_option[1].fibre; },
                {0, 0x80, 0, 0x40}},
               {kKX330,
                "VxVM",
                [](auto& p) { return p.dual_conf.port_cnnct_mode2[0][0]; },
                {0x8000, 0x1000, 0x800, 0x400, 0x200, 0x100, 0x80, 0x20, 0x10, 0x08, 0x04, 0x02}},
               {{.revision = "055A/M"},
                "HP Connection mode2",
                [](auto& p) { return p.dual_conf.port_cnnct_mode2[0][0]; },
                {0x40, 0x20}},
               {kKX330,
                "ftServer",
                [](auto& p) { return p.port_type[0].port_option[0].common; },
                {0x8000, 0x4000, 0x2000}},
               {{.revision = "055F/A", .deviceType = 1},
                "Port Option",
                [](auto& p) { return p.port_type[0].port_option[0].common; },
                {1U << 29, 1U << 30, 1U << 31, 1U << 28, 1U << 27, 1U << 26, 1U << 25}},
               {kKX330,
                "NX Mode",
                [](auto& p) { return p.e_option2.common | p.e_option2.fibre; },
                {0x8000, 0x4000, 0x2000, 0x1000, 0x800, 0x80}},
               {kKX440,
                "NX Mode",
                [](auto& p) { return p.e_option2.common; },
                {0x8000, 0x4000, 0x2000, 0x1000, 0x800, 0x400, 0x200}}};

  for (const auto& [profile, firstLine, word, bits] : cases) {
    TestArray array{profile};
    const std::string list = exported();
    size_t at = list.find(firstLine);
    for (const uint32_t bit : bits) {
      // Starts behind the previous hit and so moves on to the next line that reads OFF. The
      // replacement is made in a copy: `list` keeps its positions and its OFF values, and each
      // import switches the option before it off again.
      at = list.find("OFF", at + 1);
      ASSERT_EQ(import(std::string{list}.replace(at, 3, "ON")), 0U);
      EXPECT_EQ(static_cast<uint32_t>(word(*paramsOf(array))), bit) << firstLine;
    }
  }
}

// Sets more bits than the lists have lines for, so that an import of a list with everything OFF
// reveals which bits it leaves alone.
void switchAllOptionsOn(WizardParam& p) {
  p.option.common = 0xF8;
  p.e_option = {0xFF40, 0, 0xC0};
  p.e_option2 = {0xFE00, 0, 0x80};
}

TEST(SystemParameters, OptionsThatTheListCannotShowKeepTheirValues) {
  // What is left after the import of the OFF list. For 050F, 0xFF40 becomes 0xA140 because the
  // lines shown clear 0x5E00. For 0409/A, 0x40 survives since ZOKAR has no line there. For 0508,
  // which lacks NX Mode, 0xFE00 stays whole.
  const struct {
    const char* revision;
    std::array<int, 4> kept;
  } cases[] = {{"0409/A", {0x80, 0x8040, 0, 0}},
               {"0508", {0xF0, 0xA140, 0xFE00, 0x80}},
               {"050F", {0xF0, 0xA140, 0x0600, 0}},
               {"0651/A", {0xF0, 0xE540, 0x0600, 0x80}}};
  for (const auto& [revision, kept] : cases) {
    TestArray array{{.revision = revision}};
    // Taken before the options are switched on, so this list says OFF for each option that it
    // shows.
    const std::string allOff = exported();
    change(array, switchAllOptionsOn);
    ASSERT_EQ(import(allOff), 0U);
    const auto p = paramsOf(array);
    EXPECT_EQ(
        (std::array{p->option.common, p->e_option.common, p->e_option2.common, p->e_option2.fibre}),
        kept)
        << revision;
  }
}

TEST(SystemParameters, AListFromOlderMicrocodeSwitchesTheNewerOptionsOff) {
  std::string old;
  {
    // The inner scope ends the old array before the next one is made, as exports and imports
    // address kUnit alone.
    TestArray array{{.revision = "0552"}};
    old = exported();
  }
  TestArray array{kKX330};
  change(array, [](WizardParam& p) {
    vary(p);
    switchAllOptionsOn(p);
    p.dual_conf.port_cnnct_mode2[1][1] = 0xBFFE;
    p.port_type[1].port_option[1].common = 0x0200E000;
    p.inquiry.link_separation = 4;
  });
  ASSERT_EQ(import(old), 0U);

  const auto param = paramsOf(array);
  // The port options set above go to 0, although the older list may not name them.
  EXPECT_EQ(param->dual_conf.port_cnnct_mode2[1][1], 0);
  EXPECT_EQ(param->port_type[1].port_option[1].common, 0);
  EXPECT_EQ(param->dual_conf.delay_time, 0);
  // 0x0400 and 0x0200 have no line in a KX330 list, so they survive from 0xFE00.
  EXPECT_EQ(param->e_option2.common, 0x0600);
  EXPECT_STREQ(param->ctl_opt[1].id_front, "KX330-00");
  // Not everything resets: the web title and the link separation keep the array's values, while
  // the controller's name comes from the old list.
  EXPECT_EQ(trimTrailingBlanks(param->inquiry.web_title), " Room  #2 = B");
  EXPECT_EQ(param->inquiry.link_separation, 4);
}

// Each value of an item and of the lines below it, in the order of the list, with ";" after each.
std::string valuesOf(const sysparam::Item& item, const sysparam::Vocabulary& words) {
  // An item without a value adds nothing, while a value that prints as empty text still adds its
  // ";". The expected strings depend on that difference.
  std::string values = item.value ? item.value->print(words) + ';' : "";
  for (const sysparam::Item& below : item.below) values += valuesOf(below, words);
  return values;
}

// No array reports these records, so they go to the table that the list is written from.
TEST(SystemParameters, StartupAndLuSizeLinesShowAnyValue) {
  // Odd values must be printed and not fail: a startup of 5 gives an empty text, and port
  // controllers 2 and -1 appear as Ctl2 and Ctl-1. An LU size of 0 reads Auto Adjust, while both 1
  // and 2 read Not Adjust.
  const struct {
    sim::Profile profile;
    WZDualConfig config;
    int luSize;
    const char *startup, *luSizeWord;
  } cases[] = {
      {kKX220Scsi,
       {.startup_attr = 10, .data_share = 8, .port_d_ctl = {2, -1, 0, 1}, .id_taking_over = 1},
       2,
       "Dual Active Mode;Used;Ctl2;Ctl-1;Ctl0;Ctl1;---;",
       "Not Adjust"},
      {kKX220Scsi,
       {.startup_attr = 12, .data_share = 24},
       0,
       "Hot Standby Mode;Not Used;---;---;---;---;Not Used;",
       "Auto Adjust"},
      {kKX220Scsi,
       {.startup_attr = 5, .data_share = 9},
       1,
       ";;---;---;---;---;Not Used;",
       "Not Adjust"},
      {kKX220Scsi,
       {.startup_attr = 8},
       0,
       "Dual Active Mode;---;---;---;---;---;Not Used;",
       "Auto Adjust"},
      {{.revision = "0509"},
       {.startup_attr = 5, .data_share = 8},
       1,
       ";---;---;Used;",
       "Not Adjust"}};

  const sysparam::Vocabulary english = *sysparam::Vocabulary::create(sysparam::Language::English);
  for (const auto& [profile, config, luSize, startup, luSizeWord] : cases) {
    TestArray array{profile};
    Unit unit{array.record()};
    ASSERT_EQ(unit.initializeController(QELM_ANY_CONTROLLER), kSuccess);
    const auto param = std::make_unique<WizardParam>();
    param->dual_conf = config;
    param->mode_param.lu_size_report = luSize;

    const sysparam::Section section = sysparam::commonSection(unit, *param);
    // Relies on the startup item being the first entry of the common section.
    EXPECT_EQ(valuesOf(section.front().item, english), startup) << startup;
    // The line is found by its refusal code, so the test does not depend on its position, which
    // varies with the profile.
    const auto luSizeLine =
        std::ranges::find(section, kParamLuSizeReport, &sysparam::Entry::refusal);
    ASSERT_NE(luSizeLine, section.end());
    EXPECT_EQ(valuesOf(luSizeLine->item, english), std::string{luSizeWord} + ';') << luSize;
  }
}

TEST(SystemParameters, OdditiesThatStoredListsRelyOn) {
  {
    TestArray array{{.revision = "0506"}};
    // This revision takes the line with the value "---" in front of Port 1A, and the link
    // separation reads 4 afterwards.
    const std::string line = "HP Connection mode2 enable = ---\n  Port 1A\n";
    EXPECT_EQ(import(edited(exported(), "  Port 1A\n", line)), 0U);
    EXPECT_EQ(paramsOf(array)->inquiry.link_separation, 4);
  }
  TestArray array{{.revision = "0653/C", .dual = false}};
  // The battery line may have any value here. The text after the end of the list is not read: its
  // open quote would give 261 further up.
  const std::string line = "Additional Battery Unit Mode = any\nOption 1";
  EXPECT_EQ(import(edited(exported(), "Option 1", line) + "never \"read"), 0U);
}

}  // namespace
}  // namespace qelm::test
