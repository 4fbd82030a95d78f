#include "ops/traces/decoder.h"

#include <sys/stat.h>

#include "core/files.h"
#include "core/numbers.h"
#include "core/text.h"
#include "ops/traces/display.h"

namespace qelm {
namespace {

constexpr int kLastKind = 13;
constexpr int kTableKind = 12;  // the one kind that is no ring

// What follows the mark of a trace file.
class TraceData {
 public:
  static Outcome<TraceData> open(const std::string& path) {
    File file = openStream(path, "rb");
    struct stat status {};
    if (!file || ::fstat(::fileno(file.get()), &status) != 0) return kCannotOpen;
    const auto mark = readAt(file, 0, kBigEndianMark.size());
    if (!mark) return kCannotOpen;
    return TraceData{std::move(file), status.st_size, *mark == kBigEndianMark};
  }

  ByteOrder order() const { return order_; }
  int64_t size() const { return size_; }

  Outcome<TraceRecord> read(int64_t offset, size_t length) const {
    const auto bytes = readAt(file_, start_ + offset, length);
    if (!bytes) return kCannotOpen;
    if (bytes->size() < length) return kProtocolError;
    return TraceRecord{asBytes(*bytes), order_};
  }

 private:
  TraceData(File file, int64_t fileSize, bool marked)
      : file_(std::move(file)),
        order_(marked ? ByteOrder::Big : ByteOrder::Little),
        start_(marked ? std::ssize(kBigEndianMark) : 0),
        size_(fileSize - start_) {}

  File file_;
  ByteOrder order_;
  int64_t start_;
  int64_t size_;
};

Result decodeTable(const TraceData& data, FileCreate& output) {
  const bool large = data.order() == ByteOrder::Big;
  const int side = large ? 6 : 5;
  const int entryLength = large ? 64 : 32;

  for (int i = 0; i < side * side; ++i) {
    const auto entry = data.read(int64_t{i} * entryLength, entryLength);
    if (!entry) return entry.error();
    output.print(formatText("%02X  %02X  ", i / side, i % side) + entry->hex(0, 31) + '\n');
    if (large) output.print("        " + entry->hex(32, 63) + '\n');
  }
  return kSuccess;
}

// A slot that the controller has not written yet has no time.
bool isUsed(const TraceRecord& record) {
  return record.endian4(4) != 0 || (!record.isBigEndian() && record.endian2(10) != 0);
}

Result decodeRing(const TraceData& data, int kind, FileCreate& output) {
  constexpr int64_t kHeaderLength = 16;
  const auto header = data.read(0, kHeaderLength);
  if (!header) return header.error();
  const int64_t count = header->endian4(4);
  const int64_t size = header->endian4(8);
  const int64_t next = header->endian4(12);  // the slot written next, and so the oldest

  if (count == 0) return kSuccess;
  if (!inRange(size, 1, TraceRecord::kMaxLength) || kHeaderLength + count * size > data.size()) {
    return kProtocolError;
  }
  for (int64_t i = 0; i < count; ++i) {
    const auto record =
        data.read(kHeaderLength + (next + i) % count * size, static_cast<size_t>(size));
    if (!record) return record.error();
    if (isUsed(*record)) output.print(display(*record, kind));
  }
  return kSuccess;
}

}  // namespace

Result Trace_file_generator(const std::string& input, const std::string& output, int kind) {
  if (!inRange(kind, 1, kLastKind)) return kProtocolError;
  const auto data = TraceData::open(input);
  if (!data) return data.error();
  FileCreate text;
  if (Result rc = text.fileOpen(output, "w")) return rc;

  if (data->size() > 0) {
    const Result rc = kind == kTableKind ? decodeTable(*data, text) : decodeRing(*data, kind, text);
    if (rc) return rc;
  }
  return text.fileClose() ? kSystemError : kSuccess;
}

}  // namespace qelm
