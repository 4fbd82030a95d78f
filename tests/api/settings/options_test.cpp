/*
 * Covers the option list, the labels that rename its entries, and the switch that enables or
 * disables one. Entries sit at fixed places in page 0x3E01, and calls name them by an index from
 * 0, one below the code in these tests. The last test builds the page class directly on bytes,
 * without an array.
 */
#include "sim/families/options.h"

#include <qelm/options.h>

#include "pages/settings/options.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

using sim::Options;

std::vector<Option> listOptions() {
  // The old values are markers: a field that still holds 7 after the call was not filled in, which
  // is how bundle is shown to be left alone outside the KX440.
  std::vector<Option> options(QELM_MAX_OPTIONS, Option{7, 7, 7, 7, "old"});
  EXPECT_EQ(KX_GetOption(kUnit, options.data()), 0U);
  return options;
}

// The text must have at most 32 characters, or the subtraction would wrap round.
std::string padded(std::string text) { return text.append(32 - text.size(), ' '); }

TEST(Options, AreListedOnEveryModel) {
  for (const sim::Profile& profile : {kKX220Scsi, kKX330Fibre, kKX440Fibre}) {
    TestArray array{profile};
    array->family<Options>().install(2).bundled = true;
    array->family<Options>().entry(50) = {50, true, true, false, "SIXTEEN-LETTERS!"};
    const std::vector<Option> options = listOptions();
    const auto numbers = [](const Option& o) { return std::array{o.code, o.open, o.enable}; };
    EXPECT_EQ(numbers(options[1]), (std::array{2, 1, 0}));
    EXPECT_EQ(numbers(options[49]), (std::array{50, 1, 1}));
    EXPECT_EQ(options[1].bundle, profile.model() == sim::KX440 ? 1 : 7);
    EXPECT_EQ(options[49].name, padded("SIXTEEN-LETTERS!"));
    EXPECT_STREQ(options[48].name, "");
  }
}

TEST(Options, AreShownUnderTheirLabels) {
  // A name is cut at its first space before its label is looked up, so "ABC v2" finds ABC and "
  // AB" becomes empty. AB takes the label from its own line although ABC comes first, while A,
  // with no line of its own, takes the one from ABC. XYZ and Q.R keep their names despite having
  // lines.
  const std::pair<const char*, const char*> names[] = {
      {"AX", "AX"}, {"ABC v2", "one"}, {"AB", "two"}, {"A", "one"},
      {" AB", ""},  {"XYZ 1", "XYZ"},  {"Q.R", "Q.R"}};
  const std::string labels = "ABC=one\nAB=two\nXYZ=not allowed\nQ.R=three\n=four\n";
  TestArray array;
  int code = 0;
  for (const auto& [name, shown] : names) array->family<Options>().entry(++code).name = name;
  putFile("modify", labels);
  const std::vector<Option> options = listOptions();
  for (size_t i = 0; i < std::size(names); ++i) EXPECT_EQ(options[i].name, padded(names[i].second));

  putFile("modify", labels + "OPT11=" + std::string(33, 'x') + "\n");  // one bad label spoils all
  EXPECT_EQ(listOptions()[1].name, padded("ABC"));
}

TEST(Options, ASwitchSaysWhetherItNeedsAReboot) {
  TestArray array{kKX330Scsi};
  array->page(0x3E01).image().put8(7, 0xC5);
  int reboot = 7;
  // Entries 0, 2 and 4, which hold codes 1, 3 and 5, ask for a reboot, and the others do not.
  for (int entry = 0; entry < 6; ++entry) {
    array->family<Options>().install(entry + 1);
    EXPECT_EQ(KX_SetOptionEnabled(kUnit, entry, 1, &reboot), 0U);
    EXPECT_EQ(reboot, entry % 2 == 0);
  }
  EXPECT_EQ(KX_SetOptionEnabled(kUnit, 2, 0, &reboot), 0U);
  // The low five bits of 0xC5 are kept and the top three change from 110 to 001.
  EXPECT_EQ(array->lastWrite(0x3E01).body.u8(7), 0x25);
  EXPECT_EQ(array->lastWrite(0x3E01).body.hex(88, 6), "00 00 00 03 01 00");
  EXPECT_EQ(listOptions()[3].enable, 1);

  array->inject({.op = Op::ModeSelect, .status = sim::invalidFieldInData()});
  // The low bytes carry the SCSI sense data, 05 26 00. The reboot flag must be cleared on failure,
  // so that a value from an earlier call is not taken for an answer.
  EXPECT_EQ(KX_SetOptionEnabled(kUnit, 2, 1, &reboot), 0x01052600U);
  EXPECT_EQ(reboot, 0);
}

TEST(Options, ARefusedSwitchContactsNoArray) {
  TestArray array{kKX220Fibre};
  int reboot = 7;
  // Indexes run from 0 to 49, so 50 is the first one past the end.
  EXPECT_EQ(KX_SetOptionEnabled(kUnit, 50, 1, &reboot), 258U);
  EXPECT_EQ(reboot, 0);
  EXPECT_EQ(KX_SetOptionEnabled(kUnit, 0, 2, &reboot), 258U);
  EXPECT_EQ(KX_SetOptionEnabled(kUnit, 0, 1, nullptr), 258U);
  EXPECT_EQ(KX_SetOptionEnabled(kUnit, 0, 1, &reboot), 257U);
  EXPECT_TRUE(array->commands().empty());
}

TEST(Options, OneIsAvailableWhenAnyEntryOfItsCodeHoldsExactlyOne) {
  const OwnedBytes body{1624};
  const ModeParam3E01 page{{body, "0653"}};
  // Entries are 32 bytes long and start at byte 24, which puts the fiftieth at 24 + 49 * 32 =
  // 1592. The sixth byte of an entry decides: 2 does not count as available, and 1 does even where
  // the byte before it is 0.
  body.fillBytes(24, sim::Image::fromHex("00000002 01 02"));
  EXPECT_FALSE(page.getOptionAvailable(2));
  body.fillBytes(1592, sim::Image::fromHex("00000002 00 01"));
  EXPECT_TRUE(page.getOptionAvailable(2));
  EXPECT_FALSE(page.getOptionAvailable(3));
}

}  // namespace
}  // namespace qelm::test
