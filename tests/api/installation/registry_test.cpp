#include <unistd.h>

#include <cstring>
#include <functional>

#include <qelm/raw_access.h>

#include "support/test_array.h"

namespace qelm::test {
namespace {

constexpr const char* kRegistry = "utlprm.inf";

std::string line(const std::string& name, const std::string& group = "") {
  return name + "; " + group + "; LAN; KX330; SINGLE; OFF; host; \n";
}

// Units u0, u1, ..., each in a group of its own when `grouped`.
std::string manyUnits(int count, bool grouped) {
  std::string content;
  for (int i = 0; i < count; ++i) {
    content += line("u" + std::to_string(i), grouped ? "g" + std::to_string(i) : "");
  }
  return content;
}

TEST(Registry, AddsAnArrayOnlyWhenItAnswersAsRegistered) {
  TestArray array;
  std::filesystem::remove(kRegistry);
  int count = -1;
  EXPECT_EQ(KX_GetUnitCount(&count), 0U);
  EXPECT_EQ(count, 0);

  UnitParam record = array.record();
  std::strcpy(record.group_name, "B");
  ASSERT_EQ(KX_UnitAdd(&record), 0U);
  const std::string written =
      "u1; B; LAN; KX440; DUAL; ON; " + array.host(0) + "; " + array.host(1) + "\n";
  EXPECT_EQ(contentOf(kRegistry), written);

  const std::pair<std::function<void(UnitParam&)>, KXResult> refusals[] = {
      {[](UnitParam& r) { std::strcpy(r.unit_name, "u1"); }, 3},
      {[](UnitParam& r) { r.kx_type = QELM_KX220; }, 8},
      {[](UnitParam& r) { std::swap(r.ctl0, r.ctl1); }, 8},
      {[](UnitParam& r) { r.kx_type = QELM_KX110; }, 279},
      {[](UnitParam& r) { r.connect_type = QELM_CONNECT_SCSI; }, 259},
      {[](UnitParam& r) { std::strcpy(r.ctl1, sim::freshLoopbackAddress().c_str()); }, 0x60000},
      {[](UnitParam& r) { r.unit_conf = QELM_SINGLE; }, 258},
      {[](UnitParam& r) { r.alert = 2; }, 258},
      {[](UnitParam& r) { std::strcpy(r.unit_name, "a\\"); }, 258},
      {[](UnitParam& r) { std::strcpy(r.unit_name, "#a"); }, 258},
      {[](UnitParam& r) { std::strcpy(r.group_name, "a\nb"); }, 258},
      {[](UnitParam& r) { std::strcpy(r.group_name, "a "); }, 258},
      {[](UnitParam& r) { std::memset(r.ctl1, 'h', sizeof r.ctl1); }, 258},
      {[](UnitParam& r) { std::memset(r.ctl0, ';', 79), std::memset(r.ctl1, ';', 79); }, 258},
  };
  for (int i = 0; const auto& [spoil, result] : refusals) {
    SCOPED_TRACE(i++);
    UnitParam other = record;
    std::strcpy(other.unit_name, "u2");
    spoil(other);
    EXPECT_EQ(KX_UnitAdd(&other), result);
    EXPECT_EQ(contentOf(kRegistry), written);
  }
}

TEST(Registry, ListsByGroupAndEndsAtTheFirstEmptyLine) {
  const TemporaryRoot root;
  putFile(kRegistry, "# comment\n" + line("none") + line("b1", "B") +
                         "  A\\;B;A;RS;KX110;DUAL;ON;;/dev/tty\\a  ; ignored\n" + line("b2", "B") +
                         "\n" + line("hidden"));
  UnitParam table[4];
  EXPECT_EQ(KX_GetUnitParamTable(3, table), 6U);
  EXPECT_EQ(KX_GetUnitParamTable(-1, table), 258U);
  ASSERT_EQ(KX_GetUnitParamTable(INT32_MAX, table), 0U);
  EXPECT_STREQ(table[0].unit_name, "A;B");
  EXPECT_STREQ(table[3].unit_name, "none");

  UnitParam record;
  EXPECT_EQ(KX_GetUnitParam("hidden", &record), 4U);
  ASSERT_EQ(KX_GetUnitParam("A;B", &record), 0U);
  EXPECT_STREQ(record.ctl1, "/dev/tty\\a");
  EXPECT_EQ(KX_TestUnitReady("A;B", 1), 279U);

  EXPECT_EQ(KX_UnitDelete("none"), 0U);
  EXPECT_EQ(KX_UnitDelete("none"), 4U);
  EXPECT_EQ(contentOf(kRegistry),
            "A\\;B; A; RS; KX110; DUAL; ON; ; /dev/tty\\a\n" + line("b1", "B") + line("b2", "B"));
}

TEST(Registry, ACallReadsTheWholeFileAndTakesTheNamesakeThatIsListedFirst) {
  const TestArray array;
  const std::string live = "u1; A; LAN; KX440; DUAL; ON; " + array.host(0) + '\n';
  const std::string refused = "; LAN; KX110; SINGLE; ON; host\n";
  const std::string namesakes = "u1; " + refused + "u1; B" + refused + live + "u1; A" + refused;
  putFile(kRegistry, namesakes);
  EXPECT_EQ(KX_TestUnitReady(kUnit, 0), 0U);
  putFile(kRegistry, namesakes + "garbage\n");
  EXPECT_EQ(KX_TestUnitReady(kUnit, 0), 2U);
}

TEST(Registry, OneBadLineFailsEveryLookup) {
  const TemporaryRoot root;
  const std::pair<std::string, KXResult> cases[] = {
      {line(std::string(16, 'n')), 0},
      {line(std::string(17, 'n')), 2},
      {line("good") + "u; ; lan; KX330; SINGLE; OFF; host\n", 2},
      {"u; ; LAN; KX330; SINGLE; OFF; host; second\n", 2},
      {manyUnits(1024, false), 0},
      {manyUnits(1025, false), 6},
      {manyUnits(1024, false) + "garbage\n", 2},
      {manyUnits(201, true), 7},
  };
  int count = 0;
  for (const auto& [content, result] : cases) {
    putFile(kRegistry, content);
    EXPECT_EQ(KX_GetUnitCount(&count), result) << content.substr(0, 80);
  }
  std::filesystem::remove(kRegistry);
  std::filesystem::create_directory(kRegistry);
  EXPECT_EQ(KX_GetUnitCount(&count), 1U);
}

TEST(Registry, AChangeContactsTheArrayOnlyForANewConnection) {
  TestArray array;
  UnitParam record = array.record();
  std::strcpy(record.unit_name, "renamed");
  record.alert = 0;
  EXPECT_EQ(KX_UnitChange(kUnit, &record), 0U);
  EXPECT_EQ(KX_UnitChange(kUnit, &record), 4U);
  EXPECT_TRUE(array->commands().empty());

  record.ctl1[0] = '\0';
  EXPECT_EQ(KX_UnitChange("renamed", &record), 0U);
  EXPECT_EQ(array->commands().size(), 1U);
  EXPECT_EQ(contentOf(kRegistry), "renamed; ; LAN; KX440; DUAL; OFF; " + array.host(0) + "; \n");
}

TEST(Registry, AGroupsOnlyUnitMayMoveWhenNoFurtherGroupFits) {
  const TemporaryRoot root;
  putFile(kRegistry, manyUnits(200, true) + line("extra"));
  UnitParam record;
  ASSERT_EQ(KX_GetUnitParam("extra", &record), 0U);
  std::strcpy(record.group_name, "new");
  EXPECT_EQ(KX_UnitChange("extra", &record), 7U);
  EXPECT_EQ(KX_UnitChange("u0", &record), 3U);
  std::strcpy(record.unit_name, "u0");
  EXPECT_EQ(KX_UnitChange("u0", &record), 0U);
}

TEST(Registry, ARewriteNeverLosesAUnit) {
  const TemporaryRoot root;
  const std::string content = line("a") + line("b");
  putFile(kRegistry, content);
  {
    const FullDisk full;
    EXPECT_EQ(KX_UnitDelete("a"), 1U);
  }
  EXPECT_EQ(contentOf(kRegistry), content);

  putFile(kRegistry, content + line(" #indented"));
  EXPECT_EQ(KX_UnitDelete("a"), 2U);
  EXPECT_EQ(KX_UnitDelete("#indented"), 0U);
  EXPECT_EQ(contentOf(kRegistry), content);
}

TEST(Registry, AFileThatMayOnlyBeReadOrOnlyBeWrittenIsLeftAsItIs) {
  namespace fs = std::filesystem;
  const TemporaryRoot root;
  fs::permissions(".", fs::perms::all);
  const auto deleteAsOrdinaryUser = [] {
    constexpr uid_t kNobody = 65534;
    if (::geteuid() == 0 && ::setuid(kNobody) != 0) ::_exit(100);
    ::setenv("QELM_ROOT_DIR_PATH", ".", 1);  // the directories above may be closed to that user
    ::_exit(static_cast<int>(KX_UnitDelete("a")));
  };
  for (const auto& [mode, result] : {std::pair{0444, 1}, {0222, 1}, {0666, 0}}) {
    putFile(kRegistry, line("a"));
    fs::permissions(kRegistry, static_cast<fs::perms>(mode));
    EXPECT_EXIT(deleteAsOrdinaryUser(), testing::ExitedWithCode(result), "") << mode;
    fs::permissions(kRegistry, fs::perms{0644});
    EXPECT_EQ(contentOf(kRegistry), result ? line("a") : "") << mode;
  }
}

}  // namespace
}  // namespace qelm::test
