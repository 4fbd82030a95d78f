// The bytes of a page or a message, with big-endian access that throws outside them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

class Image : public std::vector<uint8_t> {
 public:
  using vector::vector;

  // From pairs of hexadecimal digits; blanks between them are ignored.
  static Image fromHex(std::string_view digits);

  int u8(size_t at) const { return static_cast<int>(load(at, 1)); }
  int u16(size_t at) const { return static_cast<int>(load(at, 2)); }
  uint32_t u32(size_t at) const { return load(at, 4); }
  bool bit(size_t at, int n) const { return (u8(at) >> n & 1) != 0; }
  std::string text(size_t at, size_t width) const;  // up to the first NUL

  void put8(size_t at, int64_t value) { store(at, 1, value); }
  void put16(size_t at, int64_t value) { store(at, 2, value); }
  void put32(size_t at, int64_t value) { store(at, 4, value); }
  void putBit(size_t at, int n, bool on) { put8(at, (u8(at) & ~(1 << n)) | on << n); }
  void putText(size_t at, size_t width, std::string_view text);  // padded with NUL
  void put(size_t at, std::span<const uint8_t> bytes);
  // Copies a stretch of another image to the same place in this one.
  void take(const Image& from, size_t at, size_t length = SIZE_MAX) {
    put(at, from.slice(at, length));
  }
  void fill(size_t at, size_t length, int byte) {
    put(at, Image(length, static_cast<uint8_t>(byte)));
  }
  void append(std::span<const uint8_t> bytes) { insert(end(), bytes.begin(), bytes.end()); }

  // A stretch, cut to what is there; and the same as "1A 00 FF", to compare with a literal.
  Image slice(size_t at, size_t length = SIZE_MAX) const;
  std::string hex(size_t at = 0, size_t length = SIZE_MAX) const;

 private:
  uint32_t load(size_t offset, size_t width) const;
  void store(size_t offset, size_t width, int64_t value);
};

}  // namespace sim
