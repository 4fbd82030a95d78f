#include "core/bytes.h"

#include <algorithm>
#include <cstdio>

#include "core/text.h"

namespace qelm {

Bytes Bytes::getRange(int off, int n) const {
  if (!holds(off, 0)) return {};
  return {data_ + off, holds(off, n) ? n : length_ - off};
}

OwnedBytes Bytes::clone() const { return OwnedBytes{ByteSpan{*this}}; }

int Bytes::setMaskByte(int off, int mask, int value) const {
  return set(off, (get(off) & ~mask) | (value & mask));
}

int Bytes::setMaskShort(int off, int mask, int value) const {
  return setShort(off, (getShort(off) & ~mask) | (value & mask));
}

int Bytes::setMaskLong(int off, uint32_t mask, uint32_t value) const {
  return setLong(off, (getLong(off) & ~mask) | (value & mask));
}

int Bytes::getNByte(int off, int n) const {
  return holdsNByte(off, n) ? static_cast<int>(load(off, n)) : -1;
}

int Bytes::setNByte(int off, int n, int value) const {
  if (!holdsNByte(off, n)) return -1;
  for (int i = n - 1; i >= 0; --i, value >>= 8) set(off + i, value);
  return 0;
}

int Bytes::getNByte(int off, int n, std::span<uint8_t> out) const {
  if (!holdsNByte(off, n) || std::ssize(out) < n) return -1;
  std::copy_n(data_ + off, n, out.begin());
  return 0;
}

int Bytes::setNByte(int off, int n, ByteSpan in) const {
  if (!holdsNByte(off, n) || std::ssize(in) < n) return -1;
  std::copy_n(in.begin(), n, data_ + off);
  return 0;
}

int Bytes::fillBytes(int off, ByteSpan source) const {
  const int n = static_cast<int>(source.size());
  if (!holds(off, n)) return -1;
  std::ranges::copy(source, data_ + off);
  return off + n;
}

int Bytes::copyBytes(std::span<uint8_t> out, int off) const {
  if (!holds(off, static_cast<int>(out.size()))) return -1;
  std::copy_n(data_ + off, out.size(), out.begin());
  return 0;
}

int Bytes::getString(int off, int n, std::span<char> out) const {
  if (n < 1 || out.empty()) return -1;
  if (!holds(off, 1)) {
    out[0] = '\0';
    return -1;
  }
  const std::string_view field = asText(getRange(off, n - 1));
  copyText(out.first(std::min(out.size(), field.size() + 1)), field.substr(0, field.find('\0')));
  return 0;
}

int Bytes::setString(int off, int n, std::string_view text) const {
  if (off < 0 || n < 0) return -1;
  const Bytes field = getRange(off, std::max(n - 1, 0));
  std::ranges::fill(field, 0);
  field.fillBytes(0, asBytes(text.substr(0, static_cast<size_t>(field.getLength()))));
  return 0;
}

void Bytes::printBytes(int limit) const {
  constexpr int kColumns = 16;
  for (int start = 0; start < length_; start += kColumns) {
    const Bytes line = getRange(start, kColumns);
    std::printf("%04x: ", start);
    for (int column = 0; column < kColumns; ++column) {
      std::putchar(column == kColumns / 2 ? '-' : ' ');
      std::fputs(line.holds(column, 1) ? formatText("%02x", line[column]).c_str() : "  ", stdout);
    }
    std::fputs("  ", stdout);
    for (const uint8_t byte : line) std::putchar(isPlainChar(static_cast<char>(byte)) ? byte : '.');
    std::putchar('\n');
    if (limit > 0 && start >= limit) break;
  }
  std::fflush(stdout);
}

void OwnedBytes::resize(int length) {
  storage_.resize(static_cast<size_t>(length));
  point();
}

void OwnedBytes::append(ByteSpan more) {
  storage_.insert(storage_.end(), more.begin(), more.end());
  point();
}

void OwnedBytes::swap(OwnedBytes& other) noexcept {
  storage_.swap(other.storage_);
  point();
  other.point();
}

}  // namespace qelm
