// The notation in which page layouts are written: one row per field.
//
//   RW(getStaging, setStaging,  u16(12))                 int getStaging();  int setStaging(v);
//   RO(getWidth,                u8(8).per(16))           int getWidth(group);
//   WO(setInit,                 by<L>(u8(3).bit(7), none))      in the first layout alone
//
// A field is its kind and its offset in the body:
//
//   u8 u16 u32 (off)   a big-endian number; u32 reads as uint32_t, the others as int
//   bcd(off)           two decimal digits in one byte
//   flags(off)         eight flags; a further index names the bit
//   nibbles(off)       4-bit numbers, the high half first; a further index names one
//   text(off, n)       n - 1 characters, padded with NUL
//   hex(off, digits)   bytes that cross as upper-case hexadecimal text
//   dotted(off)        an IPv4 address that crosses as "192.0.2.1"
//   mac(off)           an Ethernet address that reads as "02:00:5E:00:53:01"
//   raw(off, n)        n bytes, copied as they are
//
// A number can be narrowed; a setter keeps the bits outside the field unless the row says
// otherwise:
//
//   .bit(n) .bits(hi, lo)   shifted: the accessors use the field's own value
//   .shifted(n)             the bits from n up, shifted down as a signed number: unlike
//                           .bits(), a read outside the body stays -1
//   .mask(m)                in place: 0x80, not 1, switches bit 7 on
//   .writes(m)              read whole, written in place under the mask (0: never written)
//   .stores(m)              read whole; the setter stores value & m as the whole number
//   .clearsRest()           the setter writes 0 to the bits outside the field
//   .noneIs(v)              the stored value v reads as -1
//
// .per(stride, ...) gives the accessors one leading index per stride. by<L>(a, b, ...) picks column
// L, and `none` leaves the accessor out of that layout, so that a call of it does not compile.
//
// The getter of any text returns a std::string, or fills the character array passed last. Setters
// return 0 or -1, but those of hex fields a Result. Indexes are not range-checked: what lies
// outside the received bytes reads as -1 and is not written (see Bytes).
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "core/bytes.h"
#include "core/numbers.h"
#include "core/result.h"
#include "core/text.h"
#include "pages/param.h"

namespace qelm {
namespace codec {

// A setter's text. A record's character array is read within its size, since it may lack its NUL.
struct TextArgument : std::string_view {
  TextArgument(std::string_view text) : std::string_view(text) {}
  TextArgument(const std::string& text) : std::string_view(text) {}
  template <size_t N>
  TextArgument(const char (&field)[N]) : std::string_view(textOf(field)) {}
};

template <int Width>
struct Number {
  using Value = std::conditional_t<Width == 4, uint32_t, int>;

  uint32_t readMask = UINT32_MAX;
  uint32_t writeMask = UINT32_MAX;
  int shift = 0;
  bool shiftsSigned = false;
  bool keepsRest = true;
  std::optional<uint32_t> noneValue;

  Value get(Bytes body, int at) const {
    const uint32_t stored = load(body, at);
    if (stored == noneValue) return static_cast<Value>(UINT32_MAX);
    const uint32_t field = stored & readMask;
    if (shiftsSigned) return static_cast<Value>(static_cast<int32_t>(field) >> shift);
    return static_cast<Value>(field >> shift);
  }

  int set(Bytes body, int at, int64_t value) const {
    const uint32_t rest = keepsRest ? load(body, at) & ~writeMask : 0;
    const uint32_t stored = rest | (static_cast<uint32_t>(value) << shift & writeMask);
    if constexpr (Width == 1) return body.set(at, static_cast<int>(stored));
    if constexpr (Width == 2) return body.setShort(at, static_cast<int>(stored));
    return body.setLong(at, stored);
  }

  static uint32_t load(Bytes body, int at) {
    if constexpr (Width == 1) return static_cast<uint32_t>(body.get(at));
    if constexpr (Width == 2) return static_cast<uint32_t>(body.getShort(at));
    return body.getLong(at);
  }
};

struct Bcd {
  int get(Bytes body, int at) const { return bcdToInt(body.get(at)); }
  int set(Bytes body, int at, int value) const { return body.set(at, intToBcd(value)); }
};

struct Flags {
  int get(Bytes body, int at, int bit) const {
    return testBit(static_cast<uint32_t>(body.get(at)), bit);
  }
  int set(Bytes body, int at, int bit, int on) const {
    return inRange(bit, 0, 7) ? body.setMaskByte(at, 1 << bit, on ? 0xFF : 0) : -1;
  }
};

struct Nibbles {
  int get(Bytes body, int at, int index) const {
    return body.getRange(at).get(index / 2) >> (index % 2 == 0 ? 4 : 0) & 0x0F;
  }
};

struct Text {
  int size;

  int get(Bytes body, int at, std::span<char> out) const { return body.getString(at, size, out); }
  std::string get(Bytes body, int at) const {
    return std::string{textOf(asText(body.getRange(at, size - 1)))};
  }
  int set(Bytes body, int at, TextArgument text) const { return body.setString(at, size, text); }
};

struct Hex {
  int digits;

  void get(Bytes body, int at, std::span<char> out) const { copyText(out, get(body, at)); }
  std::string get(Bytes body, int at) const { return toHexDump(body, at, digits); }
  Result set(Bytes body, int at, TextArgument text) const {
    return writeHexDump(body, at, digits, text) ? kSuccess : kInvalidArgument;
  }
};

struct Dotted {
  // A record's address field that lacks its NUL is longer than this, and so is refused.
  static constexpr size_t kLongestText = 15;

  void get(Bytes body, int at, std::span<char> out) const { copyText(out, get(body, at)); }
  std::string get(Bytes body, int at) const { return addressToDotNotation(body.getLong(at)); }
  int set(Bytes body, int at, TextArgument text) const {
    const std::optional<uint32_t> address = dotNotationToAddress(text);
    return address && text.size() <= kLongestText ? body.setLong(at, *address) : -1;
  }
};

struct Mac {
  static constexpr int kLength = 6;

  void get(Bytes body, int at, std::span<char> out) const { copyText(out, get(body, at)); }
  std::string get(Bytes body, int at) const {
    std::string text = toHexDump(body, at, 2);
    for (int i = 1; i < kLength; ++i) text += ':' + toHexDump(body, at + i, 2);
    return text;
  }
};

struct Raw {
  int length;

  int get(Bytes body, int at, std::span<uint8_t> out) const {
    return body.getNByte(at, length, out);
  }
  int set(Bytes body, int at, ByteSpan in) const { return body.setNByte(at, length, in); }
};

}  // namespace codec

// Where a field lies, and how it is coded. Rank is the number of its indexes.
template <class Codec, size_t Rank = 0>
struct Field {
  int64_t offset;  // wide, so that no index can make it wrap into the page
  Codec codec;
  std::array<int, Rank> strides{};

  constexpr auto per(std::integral auto... steps) const {
    static_assert(Rank == 0, "list all strides in one per()");
    return Field<Codec, sizeof...(steps)>{offset, codec, {steps...}};
  }

  constexpr Field bit(int n) const { return bits(n, n); }
  constexpr Field bits(int high, int low) const {
    Field field = mask((UINT32_MAX >> (31 - high + low)) << low);
    field.codec.shift = low;
    return field;
  }
  constexpr Field shifted(int n) const {
    Field field = writes(UINT32_MAX << n);
    field.codec.shift = n;
    field.codec.shiftsSigned = true;
    return field;
  }
  constexpr Field mask(uint32_t inPlace) const {
    Field field = writes(inPlace);
    field.codec.readMask = inPlace;
    return field;
  }
  constexpr Field writes(uint32_t inPlace) const {
    Field field = *this;
    field.codec.writeMask = inPlace;
    return field;
  }
  constexpr Field stores(uint32_t inPlace) const { return writes(inPlace).clearsRest(); }
  constexpr Field clearsRest() const {
    Field field = *this;
    field.codec.keepsRest = false;
    return field;
  }
  constexpr Field noneIs(uint32_t stored) const {
    Field field = *this;
    field.codec.noneValue = stored;
    return field;
  }

  // The first Rank arguments are indexes; the codec gets the others.
  auto get(Bytes body, auto&&... arguments) const {
    return locate<0>([&](int at, auto&&... rest) { return codec.get(body, at, rest...); }, offset,
                     arguments...);
  }
  auto set(Bytes body, auto&&... arguments) const {
    return locate<0>([&](int at, auto&&... rest) { return codec.set(body, at, rest...); }, offset,
                     arguments...);
  }

 private:
  static constexpr int kFarOutside = 1 << 30;

  template <size_t Used>
  auto locate(auto access, int64_t at, auto&&... rest) const requires(Used == Rank) {
    return access(static_cast<int>(std::clamp<int64_t>(at, -kFarOutside, kFarOutside)), rest...);
  }
  template <size_t Used>
  auto locate(auto access, int64_t at, int index, auto&&... rest) const requires(Used < Rank) {
    return locate<Used + 1>(access, at + int64_t{strides[Used]} * index, rest...);
  }
};

constexpr Field<codec::Number<1>> u8(int offset) { return {offset, {}}; }
constexpr Field<codec::Number<2>> u16(int offset) { return {offset, {}}; }
constexpr Field<codec::Number<4>> u32(int offset) { return {offset, {}}; }
constexpr Field<codec::Bcd> bcd(int offset) { return {offset, {}}; }
constexpr Field<codec::Flags> flags(int offset) { return {offset, {}}; }
constexpr Field<codec::Nibbles> nibbles(int offset) { return {offset, {}}; }
constexpr Field<codec::Text> text(int offset, int size) { return {offset, {size}}; }
constexpr Field<codec::Hex> hex(int offset, int digits) { return {offset, {digits}}; }
constexpr Field<codec::Dotted> dotted(int offset) { return {offset, {}}; }
constexpr Field<codec::Mac> mac(int offset) { return {offset, {}}; }
constexpr Field<codec::Raw> raw(int offset, int length) { return {offset, {length}}; }

// The field of a layout that lacks it.
struct Absent {
  constexpr Absent per(auto...) const { return {}; }
  constexpr Absent writes(uint32_t) const { return {}; }
};
inline constexpr Absent none;

template <class F>
concept Present = !std::same_as<std::remove_cvref_t<F>, Absent>;

template <int Column>
constexpr auto by(auto... columns) {
  return std::get<Column>(std::tuple{columns...});
}

#define RO(getter, ...)                                                            \
  auto getter(auto&&... arguments) const requires Present<decltype(__VA_ARGS__)> { \
    return (__VA_ARGS__).get(this->getBody(), arguments...);                       \
  }
#define WO(setter, ...)                                                            \
  auto setter(auto&&... arguments) const requires Present<decltype(__VA_ARGS__)> { \
    return (__VA_ARGS__).set(this->getBody(), arguments...);                       \
  }
#define RW(getter, setter, ...) RO(getter, __VA_ARGS__) WO(setter, __VA_ARGS__)

}  // namespace qelm
