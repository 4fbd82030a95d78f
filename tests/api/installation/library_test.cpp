#include <gmock/gmock.h>
#include <qelm/front_end.h>
#include <qelm/library.h>
#include <qelm/raw_access.h>

#include "api/frame.h"
#include "support/allocations.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

TEST(Library, ACallIsBracketedInTheApiLog) {
  const TemporaryRoot root;
  char revision[5], notice[37];
  EXPECT_EQ(KX_APIRevision(revision, notice), 0U);
  EXPECT_STREQ(revision, "7.40");
  EXPECT_EQ(std::string_view{notice}.size(), 36U);

  std::filesystem::remove("log/apilog");
  EXPECT_EQ(KX_APIRevision(nullptr, reinterpret_cast<char*>(0xABCD)), 258U);
  EXPECT_EQ(KX_GUIInitialize(nullptr), 0U);
  EXPECT_THAT(logLines("apilog"),
              ElementsAre(" KX_APIRevision            Execute 0x00000000 0x0000ABCD ",
                          " KX_APIRevision            Exit    0x00000102",
                          " KX_GUIInitialize          Exit    0x00000000"));
  EXPECT_THAT(contentOf("log/apilog").substr(0, 24),
              MatchesRegex("[0-9]{4} [0-9]{2}/[0-9]{2} [A-Z][a-z]{2} [0-9:]{8} "));
}

TEST(Library, ExhaustedMemoryIsAResultAndLeavesNoExitLine) {
  const TemporaryRoot root;
  EXPECT_EQ(apiCall("KX_Any", {}, []() -> Result { throw MemoryAllocationError{}; }), 0xFFFFU);
  EXPECT_THAT(logLines("apilog"), ElementsAre(" KX_Any                    Execute "));
}

TEST(Logs, TheDirectoryComesFromTheEnvironmentThenTheSettingsThenTheRoot) {
  const TemporaryRoot root;
  putFile("qelm.conf", "log=log/configured\n");
  std::filesystem::create_directories("log/configured");
  EXPECT_EQ(KX_LogPut("mine", "first"), 0U);
  putFile("qelm.conf", "");  // the directory is remembered
  EXPECT_EQ(KX_LogPut("mine", "second"), 0U);
  EXPECT_THAT(logLines("configured/mine"), ElementsAre("first", "second"));

  ::setenv("QELM_LOG_DIR_PATH", "missing", 1);
  EXPECT_EQ(KX_LogPut("mine", std::string(300, 'x').c_str()), 0U);
  EXPECT_THAT(logLines("mine"), ElementsAre(std::string(230, 'x')));

  ::unsetenv("QELM_LOG_DIR_PATH");
  ::unsetenv("QELM_ROOT_DIR_PATH");
  EXPECT_EQ(KX_LogPut("mine", "lost"), 268U);
  EXPECT_EQ(KX_AppLogPut("lost"), 0U);
  EXPECT_EQ(KX_ErrLogDelete(), 268U);
}

TEST(Logs, AFullLogIsMovedAside) {
  const TemporaryRoot root;
  putFile("log/applog", std::string(519999, 'x'));
  EXPECT_EQ(KX_AppLogPut("fits"), 0U);
  EXPECT_FALSE(std::filesystem::exists("log/applog.pre"));

  putFile("log/applog", std::string(520000, 'x'));
  EXPECT_EQ(KX_AppLogPut("fresh"), 0U);
  EXPECT_EQ(contentOf("log/applog.pre").size(), 520000U);
  EXPECT_THAT(logLines("applog"), ElementsAre("fresh"));
}

TEST(Logs, ALogThatFillsUpWithinADialogueLosesNoLine) {
  const TestArray array;
  ASSERT_EQ(KX_TestUnitReady(kUnit, 0), 0U);
  const std::vector<std::string> whole = logLines("svplog");

  putFile("log/svplog", std::string(519990, 'x') + '\n');
  ASSERT_EQ(KX_TestUnitReady(kUnit, 0), 0U);
  EXPECT_EQ(logLines("svplog.pre").back(), whole.front());
  EXPECT_EQ(logLines("svplog"), std::vector(whole.begin() + 1, whole.end()));
}

TEST(Logs, TheErrorLogKeepsItsTrailerLast) {
  const TemporaryRoot root;
  for (const char* text : {"a", static_cast<const char*>(nullptr), "b"}) {
    EXPECT_EQ(KX_ErrLogPut(text), 0U);
  }
  EXPECT_EQ(contentOf("errlog.txt"), "a\nb\n--- end ---\n");

  putFile("errlog.txt", "a line without a trailer\n");
  EXPECT_EQ(KX_ErrLogPut("c"), 0U);
  EXPECT_EQ(contentOf("errlog.txt"), "a line without a trailer\nc\n--- end ---\n");

  EXPECT_EQ(KX_ErrLogDelete(), 0U);
  EXPECT_FALSE(std::filesystem::exists("errlog.txt"));

  std::filesystem::create_directory("errlog.txt");
  EXPECT_EQ(KX_ErrLogDelete(), 0U);
  EXPECT_TRUE(std::filesystem::is_directory("errlog.txt"));
}

TEST(Library, APathUnderTheRootThatFindsNoMemoryCountsAsNoRoot) {
  const TemporaryRoot root;
  for (const char* file : {"org.txt", "MORVIK", "check2", "errlog.txt"}) putFile(file, "1\n");
  std::array<KXResult, 5> results{};
  bool struck = false;
  {
    const FailingAllocations failing{0, sim::kAlways};
    char line[2];
    results = {KX_EnvironmentCheck(), KX_MorvikCheck(), KX_JavaVersionCheck("1"),
               KX_GetFileLine("check2", 1, line), KX_ErrLogDelete()};
    struck = failing.struck();
  }
  EXPECT_THAT(results, testing::Each(268U));
  EXPECT_TRUE(struck);
  EXPECT_TRUE(std::filesystem::exists("errlog.txt"));
}

}  // namespace
}  // namespace qelm::test
