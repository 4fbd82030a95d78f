#include "core/numbers.h"

#include <algorithm>

#include "core/text.h"
#include "core/words.h"

namespace qelm {
namespace {

char* putHex(char* out, int byte) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  *out++ = kDigits[byte >> 4 & 0x0F];
  *out++ = kDigits[byte & 0x0F];
  return out;
}

}  // namespace

std::optional<int> parseNumberLine(std::string_view line) {
  line = line.substr(0, line.find_last_not_of(kWhiteSpace) + 1);
  if (line.empty()) return std::nullopt;
  line.remove_prefix(line.find_first_not_of(kWhiteSpace));
  if (line.starts_with('+') && !line.starts_with("+-")) line.remove_prefix(1);
  return parseNumber<int>(line);
}

std::string hexText(ByteSpan bytes) {
  std::string text(2 * bytes.size(), '\0');
  for (char* out = text.data(); const uint8_t byte : bytes) out = putHex(out, byte);
  return text;
}

int toHex(std::string_view text, size_t n) {
  if (text.size() < n) return -1;
  const auto value = parseNumber<uint32_t>(text.substr(0, n), 16);
  return value ? static_cast<int>(*value) : -1;
}

std::string toHexDump(Bytes bytes, int off, int digits) {
  const int length = std::max(digits / 2, 0);
  std::string text(2 * static_cast<size_t>(length), '\0');
  char* out = text.data();
  for (int i = 0; i < length; ++i) out = putHex(out, bytes.get(off + i));
  return text;
}

bool writeHexDump(Bytes bytes, int off, int digits, std::string_view text) {
  for (int i = 0; i < digits / 2; ++i) {
    const int byte = toHex(text, 2);
    if (byte < 0) return false;
    bytes.set(off + i, byte);
    text.remove_prefix(2);
  }
  return true;
}

std::optional<uint32_t> dotNotationToAddress(std::string_view text) {
  uint32_t address = 0;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      if (!text.starts_with('.')) return std::nullopt;
      text.remove_prefix(1);
    }
    const auto byte = takeNumber<uint8_t>(text);
    if (!byte) return std::nullopt;
    address = address << 8 | *byte;
  }
  if (!text.empty()) return std::nullopt;
  return address;
}

std::string addressToDotNotation(uint32_t address) {
  return formatText("%u.%u.%u.%u", address >> 24, address >> 16 & 0xFF, address >> 8 & 0xFF,
                    address & 0xFF);
}

}  // namespace qelm
