/*
 * Exercises three readers of small text files: one that goes line by line, one that looks up a
 * key, and one that cuts tokens. The tests write a file named "f" into a temporary root and read
 * it back through the reader under test. Two of them gather what was read into one string, so that
 * a single comparison shows both the content and the place where reading stopped.
 */
#include <gtest/gtest.h>

#include "core/file_parser.h"
#include "core/modify_info.h"
#include "core/token_cutter.h"
#include "support/temporary_root.h"

namespace qelm::test {
namespace {

TEST(FileParser, SkipsCommentsAndTellsWhyItStopped) {
  const TemporaryRoot root;
  putFile("f", "#comment\n1234\n12345\n1234567\n\nlast");
  auto parser = FileParser::createFileParser("f");
  std::string line, seen;
  while (!parser->checkEOF()) {
    // With room for 6 a line yields at most five characters, and the rest of 1234567 is dropped
    // instead of coming back as a line. The + after 1234, which fits, stems from the overlong
    // comment skipped in the same call.
    const bool read = parser->readLine(line, 6);
    seen += (read ? line : "<empty>") + (parser->overflow() ? "+ " : " ");
  }
  EXPECT_EQ(seen, "1234+ 12345+ 12345+ <empty> last ");
  EXPECT_FALSE(parser->readLine(line, 6));
  EXPECT_FALSE(parser->emptyLine());
}

TEST(FileParser, CutsALineIntoTwoFields) {
  const TemporaryRoot root;
  putFile("f", "  ab   cde \nab\na b c\nabcde f\n");
  auto parser = FileParser::createFileParser("f");
  EXPECT_EQ(*parser->getFields(4), (std::array<std::string, 2>{"ab", "cde"}));
  // One field, three fields and a field that is too long fail in turn. A failed call still uses up
  // its line, which is why the next call finds no data.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(parser->getFields(4).error(), kInvalidFile) << i;
  EXPECT_EQ(parser->getFields(4).error(), kNoData);
}

TEST(ModifyInfo, LooksOneKeyUp) {
  const TemporaryRoot root;
  // The size of 7 includes the terminator: the six characters of /v=r/x fit, and 1234567 is
  // refused.
  const auto lookUp = [] { return ModifyInfoConverter::getModifyInfo("f", "log", 7); };
  EXPECT_EQ(lookUp().error(), kCannotOpen);
  putFile("f", "#log=no\n\nlogs=other\nlog=/v=r/x");
  EXPECT_EQ(*lookUp(), "/v=r/x");

  // Placed behind a good entry, this overlong comment still spoils the lookup, so the file is read
  // on after the key has been found.
  const std::string longComment = "#" + std::string(1023, 'x') + "\n\n";
  const std::pair<std::string, Result> cases[] = {{"log =/var\n", kNoSuchKey},
                                                  {"log=\n", kInvalidFile},
                                                  {"log=1234567\n", kInvalidFile},
                                                  {"log=~\n", kInvalidFile},
                                                  {"log=\xA4\n", kInvalidFile},
                                                  {"log=a\nlog=a\n", kInvalidFile},
                                                  {"log=a\n" + longComment, kInvalidFile}};
  for (const auto& [content, result] : cases) {
    putFile("f", content);
    EXPECT_EQ(lookUp().error(), result) << content;
  }
}

// Each token with the delimiter that cut it, up to the first failure.
std::string tokensOf(std::string_view content) {
  putFile("f", content);
  TokenCutter cutter;
  EXPECT_EQ(cutter.fileOpen("f"), kSuccess);
  cutter.delimiterSet(", \n");
  std::string seen;
  while (cutter.nextToken() == kSuccess) {
    // The delimiter is zero when the end of the file cut the token, and a dot stands for that in
    // the result.
    const char delimiter = cutter.getCutDelimiter();
    seen += '[' + cutter.getToken() + ']' + (delimiter ? delimiter : '.');
  }
  return seen;
}

TEST(TokenCutter, CutsAtDelimitersOutsideQuotes) {
  const TemporaryRoot root;
  // Repeated commas and blanks count as one cut, but a newline after a comma yields an empty
  // token. A quote opens a string only at the start of a token, so a"b is plain text.
  const std::pair<const char*, const char*> cases[] = {
      {"a,,, b\n", "[a],[b]\n"},    {"x,\ny", "[x],[]\n[y]."},   {"k \"a, b\"\n", "[k] [a, b]\n"},
      {"a\"b c\n", "[a\"b] [c]\n"}, {"k \"open, \nx\n", "[k] "}, {"k \"a\",b\n", "[k] "},
      {"k \"a\\b\"\n", "[k] "},
  };
  for (const auto& [content, tokens] : cases) EXPECT_EQ(tokensOf(content), tokens);

  putFile("f", "abc\n");
  TokenCutter cutter;
  ASSERT_EQ(cutter.fileOpen("f"), kSuccess);
  cutter.doubleQuotationStringStart();
  EXPECT_EQ(cutter.nextToken(), kInvalidFile);
}

}  // namespace
}  // namespace qelm::test
