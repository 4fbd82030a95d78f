#include <climits>

#include <gmock/gmock.h>
#include <qelm/front_end.h>

#include "sim/image.h"
#include "support/allocations.h"
#include "support/temporary_root.h"

namespace qelm::test {
namespace {

using Answer = std::pair<KXResult, std::string>;
using testing::ElementsAre;

std::string record(KXResult code, const std::string& text) {
  sim::Image bytes(4);
  bytes.put32(0, code);
  return std::string{bytes.begin(), bytes.end()} + text;
}

Answer message(KXResult code, int language = QELM_ENGLISH) {
  char text[QELM_MESSAGE_SIZE] = "";
  const KXResult rc = KX_GetMessageText(language, code, text);
  return {rc, text};
}

TEST(MessageText, IsThatOfTheFirstRecordThatMatches) {
  TemporaryRoot root;
  const std::string exact = record(258, "argument\n") + record(0x0A, "ten\n");
  const std::string wildcard = record(0xFFFFFFFF, "array\n");
  const std::string held = record(0x010B9531, "held\n");
  const struct {
    std::string catalogue;
    KXResult code;
    Answer expected;
  } cases[] = {
      {exact + wildcard, 258, {0, "argument\n"}},
      {exact + wildcard, 0x0A, {0, "ten\n"}},  // its code holds a newline
      {exact + wildcard, 259, {261, ""}},
      {exact + wildcard, 0x01052400, {0, "QVRT052400: array\n"}},
      {exact, 0x01052400, {0, "CHECK CONDITION(05-2400)"}},
      {exact, 0x030B00AF, {0, "CHECK CONDITION(0b-00af)"}},
      {held + wildcard, 0x010B9531, {0, "held\n"}},
      {wildcard + held, 0x010B9531, {0, "QVRT0B9531: array\n"}},
      {wildcard + exact, 258, {0, "argument\n"}},
      {record(0, "end\n") + exact, 258, {261, ""}},
      {exact + record(259, ""), 259, {261, ""}},
      {"", 0x01052400, {261, ""}},
      {record(0xFFFFFFFF, std::string(2000, 'x')),
       0x01000000,
       {0, "QVRT000000: " + std::string(1023, 'x')}},
  };
  for (const auto& [catalogue, code, expected] : cases) {
    putFile("kx.msg", catalogue);
    EXPECT_EQ(message(code), expected) << std::hex << code;
  }
  for (const int language : {-1, 1, 3}) EXPECT_EQ(message(258, language).first, 260U);
  EXPECT_EQ(KX_GetMessageText(0, 258, nullptr), 258U);
}

TEST(FrontEndFiles, AFileIsReadWholeOrNotAtAll) {
  TemporaryRoot root;
  const std::string content = std::string(11999, 'x') + "\n";
  putFile("dir/text", content);
  char* text = nullptr;
  EXPECT_EQ(KX_GetFileText("missing", &text), 260U);
  EXPECT_EQ(KX_GetFileText("dir", &text), 260U);
  EXPECT_EQ(KX_GetFileText(nullptr, &text), 258U);
  EXPECT_EQ(KX_GetFileText("dir/text", nullptr), 258U);
  EXPECT_EQ(text, nullptr);
  ASSERT_EQ(KX_GetFileText("dir/text", &text), 0U);
  EXPECT_EQ(text, content);
  std::free(text);
}

TEST(FrontEndFiles, AFirstLineIsCutAndAlwaysTerminated) {
  TemporaryRoot root;
  const auto firstLine = [](const char* file, int max) -> Answer {
    std::string line(max + 2, '#');
    const KXResult rc = KX_GetFileLine(file, max, line.data());
    EXPECT_EQ(line.back(), '#');
    return {rc, line.c_str()};
  };
  const std::pair<const char*, Answer> cases[] = {
      {"0123456789\n", {0, "01234"}}, {"a }\nb\n", {0, "a }"}}, {"ab", {0, "ab"}},
      {"01234\t", {0, "01234"}},      {"ab\tc", {260, "ab"}},   {"a~", {260, "a"}},
      {"a\xE9", {260, "a"}},          {"\nab", {260, ""}},      {"", {260, ""}},
  };
  for (const auto& [content, expected] : cases) {
    putFile("line", content);
    EXPECT_EQ(firstLine("line", 5), expected) << content;
  }
  EXPECT_EQ(firstLine("missing", 5), Answer(260, ""));
  char line[1];
  EXPECT_EQ(KX_GetFileLine("line", -1, line), 258U);
  EXPECT_EQ(KX_GetFileLine(nullptr, 0, line), 258U);
}

TEST(FrontEndFiles, AFirstLineIsReadAloneHoweverLargeTheFileAndTheLimit) {
  TemporaryRoot root;
  putFile("line", "abcdef\n" + std::string(1 << 20, 'x'));
  char line[8];
  KXResult rc = 0;
  {
    const LimitedAllocations small{4096};
    rc = KX_GetFileLine("line", INT_MAX, line);
  }
  EXPECT_EQ(rc, 0U);
  EXPECT_STREQ(line, "abcdef");
}

TEST(FrontEndFiles, AValueOfModifyMustFitItsBuffer) {
  TemporaryRoot root;
  putFile("modify", "long=" + std::string(255, 'v') + "\n");
  char value[QELM_MAX_MODIFY_SIZE];
  EXPECT_EQ(KX_ModifyInfo("long", 256, value), 0U);
  EXPECT_EQ(value, std::string(255, 'v'));
  EXPECT_EQ(KX_ModifyInfo("long", 255, value), 261U);
  EXPECT_THAT(value, testing::Each('\0'));
  EXPECT_EQ(KX_ModifyInfo(std::string(1024, 'k').c_str(), 256, value), 278U);
  for (const int size : {0, 257}) EXPECT_EQ(KX_ModifyInfo("long", size, value), 258U);
}

TEST(FrontEndFiles, LabelsAreSkippedOrAllDropped) {
  TemporaryRoot root;
  const auto labels = [](std::string_view modify) {
    putFile("modify", modify);
    KXLabel table[QELM_MAX_LABELS];
    std::ranges::fill(table, KXLabel{"dirty", "dirty"});
    int count = -1;
    EXPECT_EQ(KX_GetLabelList(table, &count), 0U);
    std::vector<std::string> used;
    for (const KXLabel& entry : table) {
      if (entry.oldlabel[0]) used.push_back(std::string{entry.oldlabel} + "=" + entry.newlabel);
    }
    EXPECT_EQ(count, std::ssize(used));
    return used;
  };
  EXPECT_THAT(labels("KX440=Big-1\nKX330=Middle\n"), ElementsAre("KX330=Middle", "KX440=Big-1"));
  EXPECT_THAT(labels("KX440=Big\nKX220=Small\n"), ElementsAre("KX440=Big"));
  EXPECT_THAT(labels("KX330=a b\nKX440=Big\n"), ElementsAre("KX440=Big"));
  EXPECT_THAT(labels("KX330=Mid\nKX440=TooLong\n"), ElementsAre());
}

TEST(FrontEndFiles, ARuntimeIsAcceptedByHowItsVersionBegins) {
  TemporaryRoot root;
  EXPECT_EQ(KX_JavaVersionCheck("17.0.2"), 270U);
  putFile("check2", "#9\n1.8.0\n17\n\n21\n");
  for (const char* version : {"17.0.2", "1.8.0"}) EXPECT_EQ(KX_JavaVersionCheck(version), 0U);
  for (const char* version : {"1.8", "21", "#9", ""}) EXPECT_EQ(KX_JavaVersionCheck(version), 270U);
  EXPECT_EQ(KX_JavaVersionCheck(nullptr), 258U);
}

TEST(FrontEndFiles, MarkersLieUnderTheRootAndAPathDoesNot) {
  TemporaryRoot root;
  EXPECT_EQ(KX_EnvironmentCheck(), 271U);
  putFile("org.txt", "");
  EXPECT_EQ(KX_EnvironmentCheck(), 0U);
  EXPECT_EQ(KX_MorvikCheck(), 275U);
  putFile("MORVIK", "");
  EXPECT_EQ(KX_MorvikCheck(), 0U);
  EXPECT_THAT(logLines("apilog"), ElementsAre());

  ::unsetenv("QELM_ROOT_DIR_PATH");
  EXPECT_EQ(KX_MorvikCheck(), 268U);
  EXPECT_EQ(KX_JavaVersionCheck("17"), 268U);
  EXPECT_EQ(message(258).first, 268U);
  for (const auto& [path, expected] : {std::pair{"MORVIK", 1}, {"missing", 0}}) {
    int exists = -1;
    EXPECT_EQ(KX_ExistFile(path, &exists), 0U);
    EXPECT_EQ(exists, expected);
  }
}

}  // namespace
}  // namespace qelm::test
