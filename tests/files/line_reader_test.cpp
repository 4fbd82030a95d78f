/*
 * Checks the reader that turns a text file into lines with a name and a value, under each of its
 * syntaxes. linesOf() shows every line up to the first failure as [name|value], so the expected
 * string also tells where the reader gave up. The second test covers the fixed header that must
 * name a revision of the expected model.
 */
#include "files/line_reader.h"

#include <gtest/gtest.h>

#include "support/reports.h"
#include "support/temporary_root.h"

namespace qelm::test {
namespace {

using enum LineReader::Syntax;

// Every line up to the first failure, which is the end of the file at the latest.
std::string linesOf(LineReader::Syntax syntax, const std::string& content,
                    LineReader::Value value = LineReader::Value::Any) {
  putFile("f", content);
  LineReader reader{syntax};
  EXPECT_EQ(reader.open("f"), kSuccess);
  std::string seen;
  // peek() leaves the line in place, so the body can look at it again, and take() moves on.
  for (; reader.peek(value); static_cast<void>(reader.take())) {
    seen += '[' + reader.peek()->name + '|' + reader.peek()->value + ']';
  }
  // The failure stays: taking a line that could not be peeked gives the same error, whether the
  // line was bad or the file had ended.
  EXPECT_EQ(reader.take().error(), kInvalidFile);
  return seen;
}

// Items are split at the first equals sign with blanks around it, so "v = w" stays whole, while
// "k=vw" and "= x" are passed over. A line may hold 256 characters once its blanks are joined; the
// word behind 250 blanks reaches past that mark in the file and must still come out whole.
TEST(LineReader, JoinsWordsAndSplitsItems) {
  const TemporaryRoot root;
  const std::string longest(256, 'x');
  const struct {
    LineReader::Syntax syntax;
    std::string content, lines;
  } cases[] = {
      {Tables, "\n  \n # no\n  a   b # c\nk = v  \n", "[a b # c|][k = v |]"},
      {Items, "  k  =   v = w  \nk=vw\n= x\nheading  \n", "[k|v = w][heading|]"},
      {Items, "a = \" x  y \"\nb = \"\"\nc =\nd = x\"y\n", "[a| x  y ][b|][c|][d|x\"y]"},
      {Items, "a = \"Bob's\"\n", ""},
      {ItemsWithApostrophes, "a = \"Bob's\"\nb = \"\\\"\n", "[a|Bob's]"},
      {Tables, "# see \"notes\n[Update]\nnext\n", ""},
      {Tables, "a\nno newline", "[a|]"},
      {Tables, std::string(250, ' ') + "unbroken word\n", "[unbroken word|]"},
      {Tables, longest + "\n" + longest + "x\nb\n", '[' + longest + "|]"},
  };
  for (const auto& [syntax, content, lines] : cases) EXPECT_EQ(linesOf(syntax, content), lines);

  // A reader that asks for a quoted value stops at a bare one, and does not look for the quotes on
  // the next line.
  for (const std::string unquoted : {"b = y\n", "b =\n\"y\"\n"}) {
    EXPECT_EQ(linesOf(Items, "a = \"=\"\n" + unquoted, LineReader::Value::Quoted), "[a|=]");
  }
}

TEST(LineReader, ChecksTheKeysOfTheModelsHeader) {
  const TemporaryRoot root;
  const auto headerOf = [](const std::string& content, Model model) {
    putFile("f", content);
    LineReader reader{Items};
    EXPECT_EQ(reader.open("f"), kSuccess);
    return reader.takeHeader("Title", model);
  };
  const std::string header =
      "Title\n\nKX Name : a\nDate : 1:2 \nMicro Program Revision : 3559/A\n"
      "Flash Program Revision : \nArray Unit Type : \n";

  const Outcome<Revision> revision = headerOf(header, kKX330);
  ASSERT_TRUE(revision);
  EXPECT_STREQ(revision->c_str(), "3559/A");
  // Revision 3559/A belongs to a KX330, so the same header is refused for a KX440.
  EXPECT_EQ(headerOf(header, kKX440).error(), 1047U);
  EXPECT_EQ(headerOf(edited(header, "Date :", "Date:"), kKX330).error(), 1047U);
  EXPECT_EQ(headerOf(edited(header, "Title", "Title\r"), kKX330).error(), 1047U);
  // A header that breaks off is told apart from one with a wrong line: 261 here, 1047 above.
  EXPECT_EQ(headerOf("Title\nKX Name : a\n", kKX330).error(), 261U);
}

}  // namespace
}  // namespace qelm::test
