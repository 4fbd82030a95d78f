#include "pages/catalogue.h"

#include <algorithm>

#include <qelm/raw_access.h>

#include "support/test_array.h"

namespace qelm::test {
namespace {

constexpr const char* kKX220 = "0409/A";
constexpr const char* kKX330 = "0559/A";
constexpr const char* kKX330Ex = "3559/A";
constexpr const char* kKX440 = "0653/A";

struct LeastSize {
  sim::PageKey page;
  const char* revision;
  size_t size;
};

// clang-format off
constexpr LeastSize kLeastSizes[] = {
    {0x30,   kKX220, 64},     {0x30,   kKX330, 112},    {0x30,   kKX440, 240},
    {0x31,   kKX440, 16},
    {0x32,   kKX330, 8},
    {0x33,   kKX220, 240},    {0x33,   kKX330, 448},    {0x33,   kKX440, 992},
    {0x34,   kKX330, 200},    {0x34,   kKX440, 200},
    {0x35,   kKX220, 8},
    {0x36,   kKX220, 8},
    {0x37,   kKX220, 16},
    {0x38,   "0400", 8200},   {0x38,   kKX330, 4112},   {0x38,   kKX440, 32736},
    {0x39,   kKX440, 16},
    {0x3A,   kKX220, 52},     {0x3A,   kKX330, 336},    {0x3A,   kKX440, 736},
    {0x3B,   kKX330, 240},
    {0x3C,   kKX220, 240},    {0x3C,   kKX330, 32},     {0x3C,   kKX440, 32},
    {0x3D,   kKX220, 1399},
    {0x3E01, kKX220, 1608},   {0x3E01, kKX440, 1608},
    {0x3E03, kKX220, 532},    {0x3E03, kKX330, 528},    {0x3E03, kKX440, 528},
    {0x3E04, kKX220, 4548},   {0x3E04, kKX330, 4548},   {0x3E04, kKX440, 544},
    {0x3E05, kKX220, 4548},   {0x3E05, kKX330, 4548},   {0x3E05, kKX440, 544},
    {0x3E06, kKX330, 4372},
    {0x3E07, kKX330, 1288},   {0x3E07, kKX440, 10248},
    {0x3E08, kKX220, 1736},   {0x3E08, kKX330, 4816},   {0x3E08, kKX440, 10816},
    {0x3E09, kKX220, 532},    {0x3E09, kKX330, 528},    {0x3E09, kKX440, 528},
    {0x3E0A, kKX220, 4548},   {0x3E0A, kKX330, 4548},   {0x3E0A, kKX440, 544},
    {0x3E0B, kKX220, 4548},   {0x3E0B, kKX330, 4548},   {0x3E0B, kKX440, 544},
    {0x3E11, kKX330, 10},
    {0x3E12, kKX330, 48},     {0x3E12, kKX440, 128},
    {0x3E13, kKX330, 14},     {0x3E13, kKX440, 14},
    {0x3E14, kKX330, 16717},  {0x3E14, kKX440, 264},
    {0x3E16, kKX330, 8205},   {0x3E16, kKX440, 16400},
    {0x3E17, kKX330, 512},    {0x3E17, kKX440, 4112},
    {0x3E18, kKX330, 29},     {0x3E18, kKX440, 8296},
    {0x3E20, kKX330, 29},     {0x3E20, kKX440, 32},
    {0x3E21, kKX330, 1029},   {0x3E21, kKX440, 8200},
    {0x3E22, kKX330, 9},      {0x3E22, kKX440, 12},
    {0x3E24, kKX330, 29},     {0x3E24, kKX440, 64},
    {0x3E25, kKX330, 269},    {0x3E25, kKX440, 416},
    {0x3E28, kKX330Ex, 8208},
    {0x3E29, kKX330Ex, 4548},
    {0x3E2A, kKX330Ex, 4548},
    {0x3E2B, kKX330Ex, 2568},
    {0x3E2C, kKX330Ex, 4548},
    {0x3E2D, kKX330Ex, 4548},
    {0x3E2E, kKX330Ex, 20848},
    {0x3E2F, kKX330Ex, 16400},
    {0x3E30, kKX330Ex, 1040},
    {0x3E31, kKX330Ex, 2056},
    {0x3E32, kKX330Ex, 20496},
    {0x3E34, kKX440, 112},
    {0x3E35, kKX440, 16400},
    {0x3E36, kKX440, 32},
    {0x3E37, kKX440, 4120},
    {0x3E38, kKX440, 16400},
    {0x3E39, kKX440, 1544},
    {0x3E3A, kKX440, 16432},
    {0x3E3B, kKX440, 4128},
    {0x3E3C, kKX440, 24584},
    {0x3E80, kKX440, 262160},
    {0x3E81, kKX440, 65616},
    {0x3E82, kKX440, 540688},
    {0x3E83, kKX440, 68000},
};
// clang-format on

// Reads the page from an array that serves it with a body of that size.
KXResult senseWithSize(sim::PageKey key, const char* revision, size_t size) {
  constexpr sim::PageKey kStatus = 0x33;
  TestArray array{{.revision = revision}};
  const sim::Image status = array->page(kStatus).read({});
  array->removePage(key);
  sim::Image& body = array->addPage(key, size).image();
  if (key == kStatus) body = status.slice(0, size);  // it must still identify the array

  const int code = static_cast<int>(key);
  return code > 0xFF ? KX_ModeSense(kUnit, code >> 8, code & 0xFF, 0, "page")
                     : KX_ModeSense(kUnit, code, 0, 0, "page");
}

TEST(Catalogue, EveryPageIsAcceptedAtItsLeastSizeAndRefusedOneByteShorter) {
  for (const auto& [page, revision, size] : kLeastSizes) {
    SCOPED_TRACE(testing::Message() << "page " << std::hex << page << " of " << revision);
    EXPECT_EQ(senseWithSize(page, revision, size), 0U);
    EXPECT_EQ(senseWithSize(page, revision, size - 1), 0x40000U);
  }
}

TEST(Catalogue, NoOtherSubPageHasALeastSize) {
  for (int extCode = 0; extCode <= 0xFF; ++extCode) {
    OwnedBytes data{20};
    data.set(16, 0x3E);
    data.set(19, extCode);
    const auto key = static_cast<sim::PageKey>(0x3E00 | extCode);
    const bool listed = std::ranges::count(kLeastSizes, key, &LeastSize::page) > 0;
    EXPECT_EQ(getModeParam2(std::move(data), kKX440)->getSize() > 1, listed) << std::hex << key;
  }
}

TEST(Catalogue, ASubPageWithoutAnEntryNeedsOnlyItsCodes) {
  EXPECT_EQ(senseWithSize(0x3E23, kKX330, 4), 0U);
}

}  // namespace
}  // namespace qelm::test
