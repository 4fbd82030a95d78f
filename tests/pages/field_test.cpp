#include "pages/field.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

template <int L>
struct Sample : PageView {
  // clang-format off
  RW(getShifted,  setShifted,  u8(0).bits(6, 4))
  RW(getInPlace,  setInPlace,  u8(0).mask(0x80))
  RW(getMasked,   setMasked,   u16(0).writes(0x0FF0))
  WO(setAlone,                 u8(0).bit(7).clearsRest())
  RW(getEntry,    setEntry,    u16(0).noneIs(0xFFFF).per(4, 2))
  RW(getWide,     setWide,     by<L>(u32(0).bits(31, 28), none))
  RW(getClock,    setClock,    bcd(0))
  RW(getName,     setName,     text(0, 4))
  RW(getWwn,      setWwn,      hex(6, 6))
  RW(getFlag,     setFlag,     flags(0))
  RO(getNibble,                nibbles(1).per(2))
  // clang-format on
};

template <class Layout>
constexpr bool kHasWide = requires(Layout layout) {
  layout.getWide();
};
static_assert(kHasWide<Sample<0>> && !kHasWide<Sample<1>>);

OwnedBytes sampleBytes() {
  return OwnedBytes{std::array<uint8_t, 8>{0xDA, 0x12, 0xFF, 0xFF, 0x41, 0x42, 0xAB, 0xCD}};
}

TEST(Field, Getters) {
  const OwnedBytes bytes = sampleBytes();
  const Sample<0> page{bytes};
  EXPECT_EQ(page.getShifted(), 5);
  EXPECT_EQ(page.getInPlace(), 0x80);
  EXPECT_EQ(page.getMasked(), 0xDA12);
  EXPECT_EQ(page.getEntry(0, 1), -1);
  EXPECT_EQ(page.getEntry(1, 1), 0xABCD);
  EXPECT_EQ(page.getEntry(1 << 30, 0), -1);  // must not wrap round to entry 0
  EXPECT_EQ(page.getWide(), 0xDU);
  EXPECT_EQ(page.getWwn(), "ABCDFF");
  EXPECT_EQ(page.getFlag(1), 1);
  EXPECT_EQ(page.getFlag(2), 0);
  EXPECT_EQ(page.getNibble(0, 1), 2);
  EXPECT_EQ(page.getNibble(1, 2), 4);
}

TEST(Field, SettersChangeOnlyTheirOwnBits) {
  const auto after = [](auto change) {
    const OwnedBytes bytes = sampleBytes();
    change(Sample<0>{bytes});
    return hexText(bytes.getRange(0, 5));
  };
  static constexpr char kUnterminated[2] = {'a', 'b'};
  EXPECT_EQ(after([](auto page) { page.setShifted(10); }), "AA12FFFF41");
  EXPECT_EQ(after([](auto page) { page.setInPlace(1); }), "5A12FFFF41");
  EXPECT_EQ(after([](auto page) { page.setMasked(0x3456); }), "D452FFFF41");
  EXPECT_EQ(after([](auto page) { page.setAlone(1); }), "8012FFFF41");
  EXPECT_EQ(after([](auto page) { page.setEntry(0, 0, -1); }), "FFFFFFFF41");
  EXPECT_EQ(after([](auto page) { page.setWide(3); }), "3A12FFFF41");
  EXPECT_EQ(after([](auto page) { page.setClock(59); }), "5912FFFF41");
  EXPECT_EQ(after([](auto page) { page.setFlag(0, 1); }), "DB12FFFF41");
  EXPECT_EQ(after([](auto page) { page.setName(kUnterminated); }), "616200FF41");

  const OwnedBytes bytes = sampleBytes();
  const Sample<0> page{bytes};
  EXPECT_EQ(page.setEntry(2, 0, 0), -1);
  EXPECT_EQ(page.setWwn("0a1B2c"), kSuccess);
  EXPECT_EQ(page.getEntry(1, 1), 0x0A1B);
  for (const char* bad : {"0a1B", "0a1G2c", "+a1B2c"}) {
    EXPECT_EQ(page.setWwn(std::string{bad}), kInvalidArgument) << bad;
  }
}

}  // namespace
}  // namespace qelm
