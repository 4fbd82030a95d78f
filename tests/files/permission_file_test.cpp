/*
 * Reads the host permissions of one port from a text file with sections and checks the entries,
 * the count and the result. Permissions writes the file and runs the import in its constructor, so
 * a test only states the content and looks at the members. A bad entry ends the import, but the
 * entries before it stay counted and filled in.
 */
#include <string>
#include <vector>

#include <qelm/host_access_files.h>

#include "core/numbers.h"
#include "core/text.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

// This is the section for controller 1 and port 1, the numbers that the constructor below passes.
const std::string kSection = "[CTL1 PORTB Host Permission]\n";

std::string host(int number) { return formatText("20000000C9000001 10000000C90000%02X", number); }

// Runs one import. The room must cover the hosts that the model allows, because the call is given
// no length for the array, and count starts at -1 to show whether it was set.
struct Permissions {
  explicit Permissions(const std::string& content, size_t room = 32) : entries(room) {
    putFile("hosts", content);
    result = KX_FibreInfoPermissionImport(kUnit, "hosts", 1, 1, &count, entries.data());
  }

  // The N_Port ID of an entry, and its bitmap without the zeros at the end.
  std::string shown(size_t index) const {
    const std::string bitmap = hexText(entries[index].lun_security_bitmap);
    // For a bitmap of zeros the search finds nothing and gives npos, so npos + 1 wraps to 0 and
    // the text is left empty.
    return entries[index].n_port_id + (' ' + bitmap.substr(0, bitmap.find_last_not_of('0') + 1));
  }

  std::vector<FibreInformationPermission> entries;
  int count = -1;
  KXResult result;
};

TEST(PermissionFile, ReadsTheSectionOfOnePort) {
  // The section of the other port is not examined, and a semicolon starts a comment even behind an
  // entry. The last line has no port name, which gives 261 after three good entries.
  TestArray array{kKX220Fibre};
  const Permissions read{
      "[CTL1 PORTA Host Permission]\nnot examined\n"
      "[CTL1\tPORTB Host Permission] of the backup hosts\r\n; a comment\n \t\n" +
      host(1) + " LUN=0-3,5 ; LUN=6\n\t" + host(2) + "\r\n" + host(3) +
      "\t0000EF\nany 16 letters  \n"};
  EXPECT_EQ(read.result, 261U);
  ASSERT_EQ(read.count, 3);
  EXPECT_STREQ(read.entries[0].node_name, "20000000C9000001");
  EXPECT_STREQ(read.entries[0].port_name, "10000000C9000001");
  EXPECT_EQ(read.shown(0), "000000 F4");
  EXPECT_EQ(read.shown(1), "000000 ");
  EXPECT_EQ(read.shown(2), "0000EF ");

  const Permissions ended{kSection +
                          "only-the-length- counts-for-names 0000E8 LUN:63,7-8\n[x\n?\n"};
  EXPECT_EQ(ended.result, 0U);
  EXPECT_EQ(ended.count, 1);
  // LUNs 7 and 8 are the last bit of byte 0 and the first of byte 1, hence 01 80; LUN 63 is the
  // last bit of byte 7. The line starting with a bracket ends the section, so the question mark is
  // never read.
  EXPECT_EQ(ended.shown(0), "0000E8 0180000000000001");

  // A blank before the bracket keeps the header from being recognised, and a file without the
  // section is no error: it gives no entries.
  const Permissions missing{' ' + kSection + host(1) + '\n'};
  EXPECT_EQ(missing.result, 0U);
  EXPECT_EQ(missing.count, 0);
  EXPECT_EQ(array->changesSent(), 0U);
}

TEST(PermissionFile, RefusesABadEntryAndCountsThoseBeforeIt) {
  const TestArray array{kKX220Fibre};
  // The two names and the blank between them take 33 characters, so this line has 253. One more
  // blank, the last case below, is refused.
  const std::string longest = host(1) + std::string(220, ' ') + '\n';
  for (const std::string& tail : std::vector<std::string>{
           "0", " 00EF", " 0000EF 0000EF", " LUN=1 0000EF", " 0000EF LUN=1 LUN=2", " LUN", " LUN=",
           " LUN=64", " LUN=0-64", " LUN=4294967296", " LUN=4294967295-3", " LUN=1,", " LUN=-1",
           " LUN=1-", " LUN=1-2-3", " LUN=5-3", " LUN=+1", " LUN=1, 2", std::string(221, ' ')}) {
    const Permissions read{kSection + longest + host(2) + tail + '\n'};
    EXPECT_EQ(read.result, 261U) << tail;
    EXPECT_EQ(read.count, 1) << tail;
  }

  // The node names differ and the port names differ only in case, which is enough for a duplicate.
  // All three entries are counted, unlike with a malformed line.
  const Permissions twice{kSection + host(0xAA) + '\n' + host(1) +
                          "\n20000000C9000002 10000000c90000aa"};
  EXPECT_EQ(twice.result, 261U);
  EXPECT_EQ(twice.count, 3);
}

TEST(PermissionFile, KeepsToTheModelsLimits) {
  const struct {
    sim::Profile profile;
    int hosts;
    const char* lastLu;
  } cases[] = {{kKX220Fibre, 32, " LUN=63\n"}, {kKX330With128Lus, 128, " LUN=127\n"}};
  for (const auto& [profile, hosts, lastLu] : cases) {
    const TestArray array{profile};
    std::string content = kSection;
    for (int i = 0; i < hosts; ++i) content += host(i) + lastLu;
    EXPECT_EQ(Permissions(content, static_cast<size_t>(hosts)).result, 0U);
    // The array has exactly the room that the model allows, so the host beyond it must be refused
    // without being stored.
    const Permissions tooMany{content + host(hosts), static_cast<size_t>(hosts)};
    EXPECT_EQ(tooMany.result, 261U);
    EXPECT_EQ(tooMany.count, hosts);
  }
}

TEST(PermissionFile, NeedsAReadableFileAndAnOlderModel) {
  {
    const TestArray array{kKX330Fibre};
    FibreInformationPermission entry;
    int count = -1;
    // A null count is refused before the file is looked for. Later calls set the count to 0 even
    // when the file cannot be opened or read.
    EXPECT_EQ(KX_FibreInfoPermissionImport(kUnit, "missing", 0, 0, nullptr, &entry), 258U);
    EXPECT_EQ(KX_FibreInfoPermissionImport(kUnit, "missing", 0, 0, &count, &entry), 260U);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(KX_FibreInfoPermissionImport(kUnit, ".", 0, 0, &count, &entry), 265U);
  }
  const TestArray array{kKX440Fibre};
  EXPECT_EQ(Permissions{kSection}.result, 279U);
}

}  // namespace
}  // namespace qelm::test
