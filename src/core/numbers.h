// Numbers as text and in fields: decimal, hexadecimal, BCD, dotted addresses, ranges.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/bytes.h"

namespace qelm {

constexpr bool inRange(int64_t value, int64_t lowest, int64_t highest) {
  return value >= lowest && value <= highest;
}

// Whether an unsigned field of that many bits can hold the value.
constexpr bool fitsField(int64_t value, int bits) {
  return inRange(value, 0, (int64_t{1} << bits) - 1);
}

// The same where -1 stands for "none", and goes out as all ones.
constexpr bool fitsFieldOrIsNone(int64_t value, int bits) {
  return value == -1 || fitsField(value, bits);
}

constexpr bool fitInBytes(auto... values) { return (fitsField(values, 8) && ...); }

constexpr bool testBit(uint32_t value, int bit) {
  return inRange(bit, 0, 31) && (value >> bit & 1) != 0;
}

// Takes the number that the text begins with off it; nothing when there is none or T is too small.
template <class T>
std::optional<T> takeNumber(std::string_view& text, int base = 10) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc{}) return std::nullopt;
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  return value;
}

// The same for a text that must be a number and nothing else.
template <class T>
std::optional<T> parseNumber(std::string_view text, int base = 10) {
  const std::optional<T> value = takeNumber<T>(text, base);
  return text.empty() ? value : std::nullopt;
}

// A line that holds one decimal number, perhaps with a sign and with white space around it.
std::optional<int> parseNumberLine(std::string_view line);

// Two upper-case digits per byte.
std::string hexText(ByteSpan bytes);

// The value of the first n characters as hexadecimal digits; -1 when one is missing or no digit.
int toHex(std::string_view text, size_t n);

// `digits` digits of the bytes at `off`; a byte beyond the buffer shows as "FF".
std::string toHexDump(Bytes bytes, int off, int digits);

// The reverse. It stops with false at the first bad pair; the pairs before it stay written.
[[nodiscard]] bool writeHexDump(Bytes bytes, int off, int digits, std::string_view text);

constexpr int intToBcd(int value) { return value / 10 * 16 + value % 10; }
constexpr int bcdToInt(int bcd) { return (bcd >> 4) * 10 + (bcd & 0x0F); }

// An IPv4 address is a plain number whose most significant byte is the first dotted part.
std::optional<uint32_t> dotNotationToAddress(std::string_view text);
std::string addressToDotNotation(uint32_t address);

}  // namespace qelm
