/*
 * Implements bounds-checked, big-endian access to a run of bytes. Numbers pass through load and
 * store, and longer stretches through put, which all throw when they would leave the image; slice
 * cuts its result short instead.
 */
#include "sim/image.h"

#include <algorithm>

namespace sim {

Image Image::fromHex(std::string_view digits) {
  Image bytes;
  std::string pair;
  for (const char digit : digits) {
    if (digit != ' ') pair += digit;
    if (pair.size() < 2) continue;
    bytes.push_back(static_cast<uint8_t>(std::stoi(pair, nullptr, 16)));
    pair.clear();
  }
  return bytes;
}

uint32_t Image::load(size_t offset, size_t width) const {
  uint32_t value = 0;
  for (size_t i = 0; i < width; ++i) value = value << 8 | at(offset + i);
  return value;
}

void Image::store(size_t offset, size_t width, int64_t value) {
  // Goes from the last byte to the first, so a field that runs past the end throws before anything
  // is changed. Higher bits are dropped: 0x12345 in two bytes becomes 23 45.
  for (size_t i = width; i-- > 0; value >>= 8) at(offset + i) = static_cast<uint8_t>(value);
}

std::string Image::text(size_t at, size_t width) const {
  const Image field = slice(at, width);
  return {field.begin(), std::ranges::find(field, 0)};
}

void Image::putText(size_t at, size_t width, std::string_view text) {
  Image field(text.begin(), text.end());
  // Pads a short text with NULs and cuts a long one to the width.
  field.resize(width);
  put(at, field);
}

void Image::put(size_t at, std::span<const uint8_t> bytes) {
  // Without this, an empty put at offset 0 would make the index below wrap round.
  if (bytes.empty()) return;
  static_cast<void>(u8(at + bytes.size() - 1));  // throws when they do not fit
  std::ranges::copy(bytes, data() + at);
}

Image Image::slice(size_t at, size_t length) const {
  // The start is clamped because subspan must not begin past the end. Of 10 bytes, slice(8, 4)
  // gives 2 and slice(12) gives none.
  const auto rest = std::span{*this}.subspan(std::min(at, size()));
  return {rest.data(), rest.data() + std::min(length, rest.size())};
}

std::string Image::hex(size_t at, size_t length) const {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string text;
  for (const uint8_t byte : slice(at, length)) {
    if (!text.empty()) text += ' ';
    text.append({kDigits[byte >> 4], kDigits[byte & 15]});
  }
  return text;
}

}  // namespace sim
