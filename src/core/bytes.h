// Bounds-checked, big-endian access to the bytes of a message or a page.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace qelm {

using ByteSpan = std::span<const uint8_t>;

class Bytes;
class OwnedBytes;

}  // namespace qelm

// Lets a Bytes convert to a std::span, also while it is a temporary.
template <>
inline constexpr bool std::ranges::enable_borrowed_range<qelm::Bytes> = true;

namespace qelm {

// A view of bytes that something else owns; like std::span, a const view can still write.
//
// No access leaves the buffer: a refused read gives -1 (all bits set), a refused write gives -1
// and changes nothing. Pages lean on the exact bounds, because an array may send less than a
// layout describes.
class Bytes {
 public:
  Bytes() = default;
  Bytes(uint8_t* data, int length) : data_(data), length_(length) {}

  int getLength() const { return length_; }
  uint8_t* getBytes() const { return data_; }
  uint8_t* begin() const { return data_; }
  uint8_t* end() const { return data_ + length_; }

  // Whether the n bytes at `off` lie inside the buffer.
  bool holds(int off, int n) const { return off >= 0 && n >= 0 && n <= length_ - off; }

  // The n bytes at `off` (-1: all that follow), cut to what the buffer holds.
  Bytes getRange(int off, int n = -1) const;
  OwnedBytes clone() const;

  int get(int off) const { return holds(off, 1) ? data_[off] : -1; }
  int operator[](int off) const { return get(off); }
  int getShort(int off) const { return holds(off, 2) ? static_cast<int>(load(off, 2)) : -1; }
  uint32_t getLong(int off) const { return holds(off, 4) ? load(off, 4) : UINT32_MAX; }

  // These store the low bits of the value.
  int set(int off, int value) const { return store(off, 1, static_cast<uint32_t>(value)); }
  int setShort(int off, int value) const { return store(off, 2, static_cast<uint32_t>(value)); }
  int setLong(int off, uint32_t value) const { return store(off, 4, value); }

  // Mask and value are in the field's own bit positions; nothing is shifted.
  int getMaskByte(int off, int mask) const { return get(off) & mask; }
  int setMaskByte(int off, int mask, int value) const;
  int setMaskShort(int off, int mask, int value) const;
  int setMaskLong(int off, uint32_t mask, uint32_t value) const;

  // The n-byte operations also refuse a field that ends exactly at the buffer's end.
  int getNByte(int off, int n) const;
  int setNByte(int off, int n, int value) const;
  int getNByte(int off, int n, std::span<uint8_t> out) const;
  int setNByte(int off, int n, ByteSpan in) const;

  // Copies all of `source` to `off`, and gives the offset behind it.
  int fillBytes(int off, ByteSpan source) const;
  int copyBytes(std::span<uint8_t> out, int off) const;

  // A text field of size n holds n - 1 characters, padded with NUL; its last byte belongs to the
  // next field and is never written. A field is cut to the buffer, and to `out`.
  int getString(int off, int n, std::span<char> out) const;
  int setString(int off, int n, std::string_view text) const;

  // Dumps to standard output, up to the line that starts at `limit` (0: everything).
  void printBytes(int limit) const;

 private:
  bool holdsNByte(int off, int n) const { return holds(off, n) && n < length_ - off; }

  uint32_t load(int off, int n) const {
    uint32_t value = 0;
    for (int i = 0; i < n; ++i) value = value << 8 | data_[off + i];
    return value;
  }

  int store(int off, int n, uint32_t value) const {
    if (!holds(off, n)) return -1;
    for (int i = n - 1; i >= 0; --i, value >>= 8) data_[off + i] = static_cast<uint8_t>(value);
    return 0;
  }

  uint8_t* data_ = nullptr;
  int length_ = 0;
};

// Bytes that own their storage. Passing them as `Bytes` gives a view; clone() gives a copy.
class OwnedBytes : public Bytes {
 public:
  OwnedBytes() = default;
  explicit OwnedBytes(int length) : storage_(static_cast<size_t>(length)) { point(); }
  explicit OwnedBytes(ByteSpan source) : storage_(source.begin(), source.end()) { point(); }
  OwnedBytes(OwnedBytes&& other) noexcept { swap(other); }
  OwnedBytes& operator=(OwnedBytes&& other) noexcept {
    swap(other);
    return *this;
  }

  // Both end the life of earlier views. New bytes are 0.
  void resize(int length);
  void append(ByteSpan more);

 private:
  void point() { Bytes::operator=({storage_.data(), static_cast<int>(storage_.size())}); }
  void swap(OwnedBytes& other) noexcept;

  std::vector<uint8_t> storage_;
};

inline OwnedBytes createBytes(int length) { return OwnedBytes{length}; }

inline ByteSpan asBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view asText(ByteSpan bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Big-endian numbers in received data whose length the caller has checked.
inline int trans(const uint8_t* p) { return p[0]; }
inline int transShort(const uint8_t* p) { return p[0] << 8 | p[1]; }
inline uint32_t transLong(const uint8_t* p) {
  return static_cast<uint32_t>(transShort(p)) << 16 | static_cast<uint32_t>(transShort(p + 2));
}

}  // namespace qelm
