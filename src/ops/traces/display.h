// One record of a trace, and the text that an operator reads for it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/bytes.h"

namespace qelm {

enum class ByteOrder { Little, Big };

// Bytes beyond those that it was given read as 0.
class TraceRecord {
 public:
  static constexpr int kMaxLength = 258;

  TraceRecord(ByteSpan bytes, ByteOrder order);

  bool isBigEndian() const { return order_ == ByteOrder::Big; }

  // The aligned field of that many bytes.
  uint32_t endian2(int at) const { return number(at, 2); }
  uint32_t endian4(int at) const { return number(at, 4); }

  // A byte as a character; NUL would end the text, and shows as a blank.
  char character(int at) const { return bytes_[at] ? static_cast<char>(bytes_[at]) : ' '; }

  // The bytes from first to last in hexadecimal: as they lie, or as parts of aligned 16-bit or
  // 32-bit fields that show their most significant byte first.
  std::string hex(int at) const { return hex(at, at); }
  std::string hex(int first, int last) const { return digits(first, last, 1); }
  std::string hex16(int first, int last) const { return digits(first, last, 2); }
  std::string hex32(int first, int last) const { return digits(first, last, 4); }

 private:
  // The byte that a big-endian record would have at this place in a field of that width.
  uint8_t byteOf(int at, int width) const { return bytes_[isBigEndian() ? at : at ^ (width - 1)]; }

  uint32_t number(int at, int width) const;
  std::string digits(int first, int last, int width) const;

  std::array<uint8_t, kMaxLength> bytes_{};
  ByteOrder order_;
};

// The entry of a ring's record, of one or more lines; `kind` is 1 to 11, or 13.
std::string display(const TraceRecord& record, int kind);

}  // namespace qelm
