/*
 * Checks that the result codes in the public header and the files of the starting root agree.
 * namesByNumber() parses the header itself, so a newly defined code is covered without a change
 * here. The fixture copies the starting root into a temporary one, and the tests then go through
 * the public calls.
 */
#include <map>
#include <sstream>

#include <gmock/gmock.h>
#include <qelm/front_end.h>
#include <qelm/results.h>

#include "core/numbers.h"
#include "support/temporary_root.h"

namespace qelm::test {
namespace {

// A name that is meant to share another's number is defined as that name, and is not listed here.
std::multimap<KXResult, std::string> namesByNumber() {
  // A multimap keeps both names when two share a number, which is what the test for accidental
  // sharing has to see.
  std::multimap<KXResult, std::string> names;
  std::istringstream header{contentOf(QELM_TESTS_DIR "/../include/qelm/results.h")};
  for (std::string word, name, value; header >> word;) {
    // The include guard has no value, so it must be left before the loop below would take the next
    // word for one.
    if (word != "#define" || !(header >> name) || name == "QELM_RESULTS_H") continue;
    while (header >> value && value == "\\") continue;
    if (!value.starts_with("QELM_")) names.emplace(std::stoul(value, nullptr, 0), name);
  }
  return names;
}

class StartingRoot : public testing::Test {
 protected:
  // Without the recursive option, copy takes the files directly in the starting root but not those
  // in its subdirectories.
  StartingRoot() { std::filesystem::copy(QELM_STARTING_ROOT, root_.path()); }

  static std::string textOf(KXResult code, int language) {
    char text[QELM_MESSAGE_SIZE] = "";
    return KX_GetMessageText(language, code, text) == QELM_OK ? text : "";
  }

 private:
  TemporaryRoot root_;
};

TEST(ResultCodes, NoTwoNamesShareANumberByAccident) {
  const auto names = namesByNumber();
  // If the header could not be read the map would be empty and the loop would pass without
  // checking anything.
  ASSERT_TRUE(names.contains(QELM_E_NO_SENSE));
  for (const auto& [code, name] : names) EXPECT_EQ(names.count(code), 1U) << name;
}

TEST_F(StartingRoot, HasATextForEveryResultCodeInEveryLanguage) {
  for (const auto& [code, name] : namesByNumber()) {
    if (code == 0 || code == 0xFFFFFFFF) continue;
    for (const int language : {QELM_ENGLISH, QELM_JAPANESE_SJIS, QELM_JAPANESE_EUC}) {
      const std::string text = textOf(code, language);
      // A code without a line of its own gets a general text that starts with QVRT and its low six
      // hexadecimal digits, as 0x01052600 does in the next test. A failed call gives an empty
      // string, which lacks the newline.
      EXPECT_TRUE(text.ends_with('\n') && !text.starts_with("QVRT"))
          << name << " has no line in data/messages.txt";
    }
  }
}

TEST_F(StartingRoot, HasEachCatalogueInItsEncoding) {
  EXPECT_EQ(textOf(QELM_E_OUT_OF_MEMORY, QELM_ENGLISH), "There is not enough memory.\n");
  EXPECT_EQ(hexText(asBytes(textOf(QELM_E_OUT_OF_MEMORY, QELM_JAPANESE_SJIS))),
            "83818382838A82AA957391AB82B582C482A282DC82B781420A");
  EXPECT_EQ(hexText(asBytes(textOf(QELM_E_OUT_OF_MEMORY, QELM_JAPANESE_EUC))),
            "A5E1A5E2A5EAA4ACC9D4C2ADA4B7A4C6A4A4A4DEA4B9A1A30A");
  EXPECT_EQ(textOf(0x010B9531, QELM_ENGLISH), "Another user is logged in to the array.\n");
  EXPECT_EQ(textOf(0x01052600, QELM_ENGLISH), "QVRT052600: The array refused the command.\n");
}

TEST_F(StartingRoot, HasSettingsThatParse) {
  char label[7];
  // A missing or malformed file would give another error, so this result also shows that the
  // settings were read through to the end.
  EXPECT_EQ(KX_ModifyInfo("KX440", sizeof label, label), QELM_E_NO_SUCH_KEY);
  EXPECT_EQ(KX_JavaVersionCheck("17.0.9"), QELM_OK);
}

}  // namespace
}  // namespace qelm::test
