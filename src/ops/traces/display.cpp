#include "ops/traces/display.h"

#include <algorithm>

#include "core/text.h"

namespace qelm {

TraceRecord::TraceRecord(ByteSpan bytes, ByteOrder order) : order_(order) {
  std::ranges::copy(bytes.first(std::min(bytes.size(), bytes_.size())), bytes_.begin());
}

uint32_t TraceRecord::number(int at, int width) const {
  uint32_t value = 0;
  for (int i = 0; i < width; ++i) value = value << 8 | byteOf(at + i, width);
  return value;
}

std::string TraceRecord::digits(int first, int last, int width) const {
  std::string text;
  for (int at = first; at <= last; ++at) text += formatText("%02X", byteOf(at, width));
  return text;
}

namespace {

// Each function gives its columns up to, but without, the entry's last newline.

std::string prefix(const TraceRecord& r) {
  return r.hex16(0, 1) + "   " + r.hex16(2, 3) + "   " + r.hex32(4, 7) +
         (r.isBigEndian() ? "    " : r.hex16(8, 9)) + " ";
}

// Further lines that show a stretch of the record.
struct Continuation {
  int indent;
  int first = 32;
  int last;
  int bytesPerLine = 16;
  const char* end = "";
};

std::string continued(const TraceRecord& r, const Continuation& lines) {
  std::string text;
  for (int at = lines.first; at <= lines.last; at += lines.bytesPerLine) {
    text +=
        '\n' + std::string(lines.indent, ' ') + r.hex(at, at + lines.bytesPerLine - 1) + lines.end;
  }
  return text;
}

// Byte 10 is a letter that tells what the record is; after an S other columns follow.
std::string letter(const TraceRecord& r) { return {r.character(10)}; }
bool hasLetterS(const TraceRecord& r) { return toLowerCase(r.character(10)) == 's'; }

std::string kind1(const TraceRecord& r) {
  const std::string head = letter(r) + " " + r.hex(11) + "  " + r.hex32(12, 15) + " " +
                           r.hex32(16, 19) + " " + r.hex(20) + " " + r.hex(21) + " ";
  if (hasLetterS(r)) return head + r.hex(22, 31);
  return head + r.hex(22) + "  " + r.hex(23) + "  " + r.hex(24, 25) + " ";
}

std::string kind2(const TraceRecord& r) {
  const std::string head = letter(r) + " " + r.hex(11) + "   ";
  if (hasLetterS(r)) {
    return head + r.hex(12) + " " + r.hex(13) + " " + r.hex(14) + " " + r.hex(15) + " " +
           r.hex(16) + " " + r.hex(20, 31);
  }
  return head + r.hex16(12, 13) + "  " + r.hex16(14, 15) + "  " + r.hex(16) + "  " + r.hex(17) +
         "  " + r.hex(18) + " ";
}

std::string kind3(const TraceRecord& r) {
  return letter(r) + "   " + r.hex(11) + "  " + r.hex16(16, 17) + "   " + r.hex16(18, 18) + " " +
         r.hex16(19, 19) + " " + r.hex(20, 31);
}

std::string kind4(const TraceRecord& r) {
  return letter(r) + "   " + r.hex(11) + "  " + r.character(12) + r.character(13) +
         r.character(14) + "  " + r.hex(16, 17) + " " + r.hex(18, 31) +
         continued(r, {.indent = 40, .last = 47, .end = " "});
}

// Byte 23 has never been shown.
std::string kind5(const TraceRecord& r) {
  return " " + r.hex(11) + " " + r.hex16(12, 13) + " " + r.hex16(14, 15) + " " + r.hex32(16, 18) +
         " " + r.hex32(19, 19) + r.hex(20) + " " + r.hex(21) + " " + r.hex(22) + " " + r.hex(24) +
         " " + r.hex(25, 26) + " " + r.hex(27);
}

std::string kind6(const TraceRecord& r) {
  return r.hex(11) + "  " + r.hex16(12, 13) + " " + r.hex16(14, 15) + "  " + r.hex(16, 31) +
         continued(r, {.indent = 42, .last = 95, .end = " "});
}

std::string kind7(const TraceRecord& r) { return " " + r.hex(11) + "   " + r.hex16(12, 15) + " "; }

std::string kind8(const TraceRecord& r) {
  return r.hex(11) + "  " + r.hex32(12, 15) + "  " + r.hex(16, 31) +
         continued(r, {.indent = 41, .last = 95, .end = " "});
}

std::string kind9(const TraceRecord& r) {
  const std::string head = r.hex(11) + "   " + r.hex16(12, 15) + "   ";
  return r.isBigEndian() ? head + r.hex(16, 31) + continued(r, {.indent = 43, .last = 63}) : head;
}

std::string kind10(const TraceRecord& r) {
  return " " + r.hex(11) + "  " + r.hex(16, 31) + continued(r, {.indent = 32, .last = 95});
}

// Here only the capital letter counts.
std::string kind11(const TraceRecord& r) {
  const std::string head = letter(r) + " " + r.hex(11) + "  ";
  if (r.character(10) == 'S') {
    return head + r.hex(12, 13) + " " + r.hex(14, 15) + " " + r.hex(28, 31) + " " + r.hex(16, 27);
  }
  return head + r.hex(12, 27) + "  " + r.hex(28, 29) + " " + r.hex(30, 31) + " ";
}

std::string kind13(const TraceRecord& r) {
  return letter(r) + "   " + r.hex(11) + "  " + r.hex(12) + "    " + r.hex(13) + "   " +
         r.hex(14, 15) + "     " + r.hex(16, 23) +
         continued(r, {.indent = 55, .first = 24, .last = 47, .bytesPerLine = 8});
}

std::string columns(const TraceRecord& record, int kind) {
  switch (kind) {
    case 1: return kind1(record);
    case 2: return kind2(record);
    case 3: return kind3(record);
    case 4: return kind4(record);
    case 5: return kind5(record);
    case 6: return kind6(record);
    case 7: return kind7(record);
    case 8: return kind8(record);
    case 9: return kind9(record);
    case 10: return kind10(record);
    case 11: return kind11(record);
    case 13: return kind13(record);
    default: return {};
  }
}

}  // namespace

std::string display(const TraceRecord& record, int kind) {
  return prefix(record) + columns(record, kind) + '\n';
}

}  // namespace qelm
