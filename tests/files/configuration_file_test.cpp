/*
 * Exports the host access configuration of a simulated KX440 to a text file and imports it again,
 * whole, edited by hand or damaged. ConfigArray sets up the array, runs both calls and tells which
 * pages were written. Import tests start from a file that the same array has just exported and
 * change single places in it, so that a result can be put down to that one change. A refused file
 * must leave the array without a single change, which lets many faults be tried on one array.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <qelm/host_access_files.h>

#include "core/text.h"
#include "sim/families/host_access.h"
#include "sim/families/options.h"
#include "support/reports.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

constexpr int kLunSecurity = 2;
constexpr int kLunManagement = 10;

// One controller with one port keeps the files short.
const sim::Profile kOnePort{.revision = "0653/C", .dual = false, .deviceType = 2};

// A simulated array with the given options switched on, and helpers that run an export or import
// and hand back what came of it.
class ConfigArray : public TestArray {
 public:
  ConfigArray(const sim::Profile& profile, std::initializer_list<int> options)
      : TestArray(profile) {
    for (const int code : options) (*this)->family<sim::Options>().enable(code);
  }

  sim::HostAccess& hosts() { return (*this)->family<sim::HostAccess>(); }

  // Two groups and two hosts, with something of everything.
  void furnish(int ctl, int number) {
    sim::HostAccess::Port& port = hosts().port(ctl, number);
    port.lipMode = 0xA000;
    port.commonOption = 0x80000000;
    port.lunSecurity = port.checkLevel = 1;
    port.groups[0].options = {0, 0, 0x0001'0244, 0x0A00'0000};
    hosts().addGroup(ctl, number, 5, "Bob's").options = {0x1000, 0, 0x000A'052A, 0x1400'0000};
    hosts().map(ctl, number, 5, 0, 7);
    // These are the highest numbers on both sides: 255 is the last H-LUN and 511 the last LUN that
    // the import accepts.
    hosts().map(ctl, number, 5, 255, 511);

    auto& first = hosts().addHost(ctl, number, "20000000C9000001", "10000000C90000AA", 5);
    first.nickname = "db one";
    // The highest bit of byte 0 is LUN 0, so 0xF4 stands for 0-3,5 and 0xE0 for 8-10.
    first.bitmap.put16(0, 0xF4E0);
    // 0xAA sets every other bit, which gives 24 single numbers from 160 to 206 that cannot be
    // joined into ranges.
    for (size_t byte = 20; byte < 26; ++byte) first.bitmap.put8(byte, 0xAA);
    // The two lowest bits of the last byte are LUNs 510 and 511, since 63 * 8 + 6 = 510.
    first.bitmap.put8(63, 0x03);
    hosts().addHost(ctl, number, "20000000C9000002", "10000000C90000BB");
  }

  std::string exported() {
    EXPECT_EQ(KX_ConfigExport(kUnit, "out"), 0U);
    return reportIn("out");
  }

  // The log is cleared just before the import, so changesSent() and pagesWritten() afterwards
  // cover this one call and not the setup or an earlier import.
  KXResult imported(const std::string& content) {
    putFile("in", content);
    (*this)->clearLog();
    return KX_ConfigImport(kUnit, "in");
  }

  std::vector<sim::PageKey> pagesWritten() {
    std::vector<sim::PageKey> pages;
    for (const sim::PageWrite& write : (*this)->writes()) pages.push_back(write.page);
    return pages;
  }
};

struct Refusal {
  std::string from, to;
  KXResult code;
};

// Applies each edit to the same good file. As no change may reach the array, a case does not
// depend on those before it.
void expectRefused(ConfigArray& array, const std::string& good, const std::vector<Refusal>& cases) {
  for (const auto& [from, to, code] : cases) {
    EXPECT_EQ(array.imported(edited(good, from, to)), code) << from << " -> " << to;
    EXPECT_EQ(array->changesSent(), 0U) << from << " -> " << to;
  }
}

TEST(ConfigExport, ListsGroupsAndHostsWhenTheirOptionsAreOn) {
  ConfigArray array{kOnePort, {kLunSecurity, kLunManagement}};
  array.furnish(0, 0);
  array.exported();
  expectReport("out", "host_configuration_full.txt");
  EXPECT_EQ(array->changesSent(), 0U);
}

TEST(ConfigExport, ListsGroup0AloneWithoutOptionsAndNoLineThatTheMicrocodeLacks) {
  ConfigArray array{{.revision = "0651/L", .dual = true, .deviceType = 2}, {}};
  array.furnish(1, 0);
  array.hosts().map(1, 0, 0, 1, 2);
  array.hosts().mappingMode = 0;
  array.exported();
  expectReport("out", "host_configuration_plain.txt");
}

TEST(ConfigExport, SurvivesOddValuesOfTheArray) {
  ConfigArray array{kOnePort, {kLunSecurity, kLunManagement}};
  // The array claims 200 hosts for the port, but the export stops at 128. The loop below finds 2 *
  // 128 because each host is named twice in the file.
  array.hosts().port(0, 0).hostCount = 200;
  // A value that matches no named mode is exported as a bare hexadecimal number, which the import
  // refuses further down with 0x422.
  array.hosts().group(0, 0, 0).options[0] = 0x80001800;
  const std::string file = array.exported();

  size_t hosts = 0;
  for (size_t at = 0; (at = file.find("NodeName", at + 1)) != std::string::npos;) ++hosts;
  EXPECT_EQ(hosts, 2 * 128U);
  EXPECT_NE(file.find("Host Connection Mode 1 = 0x80001800\n"), std::string::npos);
  EXPECT_EQ(array.imported(file), 0x422U);
}

TEST(ConfigExport, ReportsEveryFailure) {
  ConfigArray array{kOnePort, {kLunManagement}};
  EXPECT_EQ(KX_ConfigExport(kUnit, ""), 258U);
  EXPECT_EQ(KX_ConfigExport(kUnit, "no/such"), 260U);
  // This device can be opened but refuses every write for want of space, so the failure is one of
  // writing and not of opening.
  EXPECT_EQ(KX_ConfigExport(kUnit, "/dev/full"), 265U);

  const std::string whole = array.exported();
  // The injected sense reappears in the result: key 5 and code 0x2400 give 0x01052400. What was
  // written before the failed exchange stays in the file.
  array->inject({.op = Op::ModeSense, .page = 0x3E81, .status = sim::check(5, 0x2400)});
  EXPECT_EQ(KX_ConfigExport(kUnit, "out"), 0x01052400U);
  EXPECT_EQ(reportIn("out"), whole.substr(0, whole.find("---- Common")));
}

TEST(ConfigImport, RestoresEveryPortOfAChangedArray) {
  ConfigArray array{{.revision = "0653/C"}, {kLunSecurity, kLunManagement}};
  array.furnish(0, 1);
  array.furnish(1, 0);
  array.hosts().group(1, 0, 5).name = "other";
  const std::string file = array.exported();

  // Port 0 of controller 0 is still untouched here, so copying it wipes the two furnished ports.
  // The other two are then furnished instead, and the import has to empty those and refill the
  // first pair.
  array.hosts().port(0, 1) = array.hosts().port(1, 0) = array.hosts().port(0, 0);
  array.furnish(0, 0);
  array.furnish(1, 1);
  ASSERT_EQ(array.imported(file), 0U);

  using Pages = std::vector<sim::PageKey>;
  // Page 0x3E81 is written first without hosts and twice more at the end, when the groups, options
  // and mapping mode are in place.
  EXPECT_EQ(array.pagesWritten(), (Pages{0x3E81, 0x3E35, 0x3E35, 0x3E18, 0x3E80, 0x3E81, 0x3E81}));
  // The offset passes a head of 16 bytes and three blocks of 16400 bytes, so the four bytes belong
  // to the fourth block.
  EXPECT_EQ(array->writes()[0].body.hex(16 + 16400 * 3, 4), "01 00 01 01");  // no host, security on
  EXPECT_EQ(array->lastWrite(0x3E80).body.hex(14, 2), "01 01");
  EXPECT_EQ(array.hosts().port(0, 1).hosts[1].flag, 2);
  // Exporting again must give the same text, which covers the settings that the checks above do
  // not look at.
  EXPECT_EQ(array.exported(), file);
}

TEST(ConfigImport, ReadsAFileEditedByHand) {
  ConfigArray array{kOnePort, {kLunSecurity, kLunManagement}};
  array.furnish(0, 0);
  std::string file = array.exported();
  file = edited(file, "   Reset/LIP Mode(Signal) = ON\n", "# left as it is\n\n");
  file = edited(file, "Reset Mode = ON\n", "Reset Mode = ON\nLIP  Port All Reset Mode  =  OFF \n");
  file = edited(file, "     ZOKAR Mode = ON\n", "NACA Mode = ON\n");  // said to be off further down
  file = edited(file, "\"G000\"", "\" a b \"");
  file = edited(file, "\"db one\"", "\"  \"");
  file = edited(file, "MappingMode = ON", "MappingMode = OFF");
  // With the mapping mode off the mapping lines are skipped, so this text does no harm, and the
  // group ends up without the mapping.
  file = edited(file, "  255      511", "not examined");
  // The added text has an unbalanced quote, which would be refused if the import read beyond the
  // last section.
  ASSERT_EQ(array.imported(file + "never \"read"), 0U);

  const sim::HostAccess::Port& port = array.hosts().port(0, 0);
  EXPECT_EQ(port.lipMode, 0x2000);
  // furnish() set 0x00010244. Without its line ZOKAR loses 0x200, and NACA gains 0x8 although a
  // later line turns it off.
  EXPECT_EQ(port.groups[0].options[2], 0x0001'004CU);
  EXPECT_EQ(trimTrailingBlanks(port.groups[0].name), "a b");
  EXPECT_EQ(trimTrailingBlanks(port.hosts[0].nickname), "");
  EXPECT_EQ(array->lastWrite(0x3E80).body.hex(14, 2), "00 00");
  EXPECT_EQ(port.groups[5].lus[0], 0xFFFF);
}

// Several values lie one beyond a limit, such as group 128, H-LUN 256 and LUN 512. Group
// 4294967301 is 2^32 + 5 and would pass as group 5 if it wrapped. Names of ports are compared
// without regard to case, so c90000aa is a duplicate of C90000AA.
TEST(ConfigImport, RefusesEachFaultBeforeItsFirstWrite) {
  ConfigArray array{kOnePort, {kLunSecurity, kLunManagement}};
  array.furnish(0, 0);
  const std::string good = array.exported();
  // Taking in the start of the next line ties the edit to the place where the host's details
  // follow, and not to another mention of the same host.
  const std::string lastHost = "20000000C9000002 10000000C90000BB\n    Name";
  // clang-format off
  expectRefused(array, good, {
      {"list.", "list.\r", 0x417},
      {"Serial Number", "# \"\nSerial Number", 0x417},
      {"MappingMode", "# \"\nMappingMode", 261},
      {"---\n  -- PermissionListEnd\n\n\n", "---\n  -- PermissionListEnd", 261},
      {"MappingMode = ON", "MappingMode=ON", 0x425},
      {"MappingMode = ON", "MappingMode = On", 0x426},
      {"CTL0", "CTL1", 0x427},
      {"PortA", "PortB", 0x428},
      {"(Signal)", "", 0x420},
      {"(Signal) = ON", "(Signal) = 1", 0x420},
      {"HostGroupName", "Name", 0x421},
      {"HostGroupNumber = 5", "HostGroupNumber = 128", 0x506},
      {"HostGroupNumber = 5", "HostGroupNumber = 4294967301", 0x506},
      {"HostGroupNumber = 5", "HostGroupNumber = 0", 0x50D},
      {"HostGroupNumber = 0", "HostGroupNumber = 1", 0x50E},
      {"Bob's", "ninechars", 0x505},
      {"Bob's", "  ", 0x505},
      {"Bob's", " G000", 0x50A},
      {"Wolfpack", "Wolf", 0x422},
      {"ZOKAR Mode = ON", "ZOKAR Mode", 0x422},
      {"H-LUN ", "", 0x423},
      {"255      511", "256 511", 0x423},
      {"255      511", "255 512", 0x423},
      {"255      511", "0 511", 0x423},
      {"255      511", "255 7", 0x423},
      {"255      511", "255 511 1", 0x423},
      {"AllCommand", "ON", 0x424},
      {"   NodeName", "LUN = 1\nNodeName", 0x424},
      {"0-3,5", "0-3, 5", 0x424},
      {"510-511", "510-512", 0x424},
      {"C90000AA", "C90000AA third", 0x424},
      {"20000000C9000001", "2000000C9000001", 0x507},
      {"C90000AA", "C90000AG", 0x508},
      {"C90000BB", "c90000aa", 0x50C},
      {"Information ---\n   Security = ON", "Information ---", 0x509},
      {lastHost, "0000000000000000 10000000C90000BB\nName", 0x507},
      {lastHost, "20000000C9000002 0000000000000000\nName", 0x508},
      {lastHost, "20000000C9000002 10000000C90000BG\nName", 0x508},
      {lastHost, "20000000C9000002 10000000C90000aa\nName", 0x50C},
      {"Name = \"\"", "Name = a/b", 0x505},
      {"Name = \"\"", "Name = \"db one\"", 0x50B},
      {"Number = ---", "Number = -1", 0x506},
      {"Number = ---", "Number = 4", 0x502},
  });
  // clang-format on
}

// With the mapping mode off, lines are skipped up to the end mark of the group. When that mark is
// damaged the skipping must not run on into the next group, which would then be lost without an
// error.
TEST(ConfigImport, LosesNoGroupAmongMappingLinesThatItSkips) {
  ConfigArray array{kOnePort, {kLunManagement}};
  array.hosts().addGroup(0, 0, 5, "next");
  array.hosts().mappingMode = 0;
  expectRefused(array, array.exported(), {{"-- HostGroupInformationEnd", "-- End", 0x423}});
}

TEST(ConfigImport, TakesAFullPortButNothingMore) {
  ConfigArray array{kOnePort, {kLunSecurity, kLunManagement}};
  // Fills all 128 groups and 128 hosts, with every host in the last group.
  for (size_t i = 0; i < 128; ++i) {
    array.hosts().addGroup(0, 0, i, formatText("group%03zu", i));
    array.hosts().addHost(0, 0, "20000000C9000001", formatText("10000000C90000%02zX", i), 127);
  }
  const std::string full = array.exported();
  EXPECT_EQ(array.imported(full), 0U);
  EXPECT_EQ(array.exported(), full);

  // The port names in use end in 00 to 7F, so FF is new, and the host is refused for being one too
  // many and not for being a duplicate.
  const std::string host = "NodeName/PortName = 20000000C9000001 10000000C90000FF\n";
  const std::string end = "  -- PermissionListEnd";
  expectRefused(array, full,
                {{"-- HostGroupListEnd", "---- HostGroupInformation ----", 0x421},
                 {end, host + end, 0x424},
                 {"127\n" + end, "127\n" + host + end, 0x509}});
}

TEST(ConfigImport, GoesByTheArraysOptionsAndMicrocode) {
  ConfigArray array{{.revision = "0651/L", .dual = false, .deviceType = 2}, {}};
  const std::string good = array.exported();
  ASSERT_EQ(array.imported(edited(good, "Standard Mode", "TRESPASS Mode")), 0U);
  // Without the two options the import touches neither the group page nor the host page.
  EXPECT_EQ(array.pagesWritten(), (std::vector<sim::PageKey>{0x3E18, 0x3E80}));
  EXPECT_EQ(array.hosts().group(0, 0, 0).options[0], 0x2000U);

  expectRefused(array, good,
                {{"LIP Port All Reset Mode", "Read Frame Min 128 Byte Mode", 0x510},
                 {"NACA Mode", "No_RSV_Conf Mode", 0x422},
                 {"Number = 0", "Number = 1", 0x506},
                 {"Number = 0", "Number = 0\nHostGroupName = \"G000\"", 0x422},
                 {"---- HostGroupInformation ----", "-- HostGroupListEnd", 0x50E}});

  // With LUN security on, the import expects more sections than this file has. It reports the end
  // of the file as 261, but any other line in that place as 0x424.
  array->family<sim::Options>().enable(kLunSecurity);
  EXPECT_EQ(array.imported(good), 261U);
  EXPECT_EQ(array.imported(good + "---- PortB ----\n"), 0x424U);
}

TEST(ConfigImport, StopsAtAFailedExchange) {
  ConfigArray array{kOnePort, {kLunManagement}};
  const std::string good = array.exported();
  array->inject({.op = Op::ModeSelect, .page = 0x3E18, .status = sim::check(5, 0x2600)});
  EXPECT_EQ(array.imported(good), 0x01052600U);
  // Page 0x3E80 normally follows 0x3E18, so its absence shows that the import gave up at the first
  // failure.
  EXPECT_EQ(std::ranges::count(array.pagesWritten(), sim::PageKey{0x3E80}), 0);

  EXPECT_EQ(KX_ConfigImport(kUnit, "missing"), 260U);
  EXPECT_EQ(KX_ConfigImport(kUnit, ""), 258U);
}

TEST(ConfigImport, ServesTheKX440Alone) {
  const TestArray array{kKX330Fibre};
  EXPECT_EQ(KX_ConfigExport(kUnit, "file"), 279U);
  // The test never writes this file, yet the result is not the 260 of a missing one: the model is
  // checked first.
  EXPECT_EQ(KX_ConfigImport(kUnit, "file"), 279U);
}

}  // namespace
}  // namespace qelm::test
