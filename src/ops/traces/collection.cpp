#include "ops/traces/collection.h"

#include <array>

#include "core/files.h"
#include "ops/busy_retry.h"
#include "ops/traces/decoder.h"
#include "ops/traces/pieces.h"
#include "pages/diagnostic/trace.h"

namespace qelm {
namespace {

constexpr int kKindNotOnKX220 = 26;
constexpr int kCommonWebTrace = 27;
constexpr int kControllerWebTrace = 28;
constexpr int kPauseSeconds = 2;

PieceSeries piecesOf(Unit& unit, const TraceId& trace) {
  constexpr int kSerialPieceLength = 1024;
  const int length = unit.isOnLan() ? kLanPieceLength : kSerialPieceLength;
  return {[&unit, trace, length](int number) {
    return unit.getSVPUtil().diagnostic(
        createDiagParamF8(trace.area, trace.kind, length, number, trace.ctl));
  }};
}

// One of the three web traces, and the members of the record that it goes to.
struct WebArea {
  TraceId trace;
  std::span<char> text;
  int& length;
  std::string records;
};

Result collect(Unit& unit, WebArea& area) {
  PieceSeries series = piecesOf(unit, area.trace);
  series.limit = std::ssize(area.text);
  if (!unit.isOnLan()) series.pauseSeconds = kPauseSeconds;

  area.records.clear();
  return readPieces(series, [&](Bytes data) {
    area.records += asText(data);
    return kSuccess;
  });
}

// A line for each record up to the first blank one, as far as they fit beside the NUL.
void cutIntoLines(WebArea& area, size_t recordLength) {
  constexpr std::string_view kBlanks{" \0", 2};
  std::string lines;
  for (size_t at = 0; at < area.records.size(); at += recordLength) {
    const std::string_view record = std::string_view{area.records}.substr(at, recordLength);
    if (record.find_first_not_of(kBlanks) == std::string_view::npos) break;
    if (lines.size() + recordLength + 1 >= area.text.size()) break;
    const std::string_view text = textOf(record);
    lines.append(text).append(recordLength - text.size(), ' ').push_back('\n');
  }
  copyText(area.text, lines);
  area.length = static_cast<int>(lines.size());
}

}  // namespace

Result createTraceFile(Unit& unit, const TraceId& trace, const std::string& path) {
  const bool isKX220 = unit.getKXType() == kKX220;
  // The kind goes out as a byte: the refusal and the pause are those of the kind the array
  // receives.
  const auto kind = static_cast<uint8_t>(trace.kind);
  if (isKX220 && kind == kKindNotOnKX220) return kInvalidArgument;
  FileCreate file;
  if (Result rc = file.fileOpen(path)) return rc;
  if (isKX220) file.print(kBigEndianMark);

  PieceSeries series = piecesOf(unit, trace);
  if (unit.isOnLan() && inRange(kind, 254, 255)) series.pauseSeconds = kPauseSeconds;
  const Result read = readPieces(series, [&](Bytes data) { return file.dataWrite(data); });
  const Result written = file.fileClose();
  return written ? written : read;
}

// Controller 1's trace is asked of a SINGLE unit too.
Result getWebTrace(Unit& unit, WebTrace& record) {
  std::array<WebArea, 3> areas{{{{0, kCommonWebTrace, 0}, record.common, record.common_len},
                                {{0, kControllerWebTrace, 0}, record.ctl0, record.ctl0_len},
                                {{0, kControllerWebTrace, 1}, record.ctl1, record.ctl1_len}}};
  for (WebArea& area : areas) {
    if (Result rc = retryWhileBusy([&] { return collect(unit, area); })) return rc;
  }
  for (WebArea& area : areas) cutIntoLines(area, unit.getKXType() == kKX440 ? 128 : 80);
  return kSuccess;
}

Outcome<std::string> getTraceText(Unit& unit, const TraceId& trace) {
  constexpr const char* kTraceFile = "traceb.log";
  constexpr const char* kTextFile = "trace.log";
  // The decoder has its own numbers for the array's kinds.
  constexpr int kNoTextForm = 0;
  constexpr std::array kDecoderKinds{3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, kNoTextForm, 13};

  if (!inRange(trace.kind, 0, std::ssize(kDecoderKinds) - 1)) return kInvalidArgument;
  const int kind = kDecoderKinds[trace.kind];
  if (kind == kNoTextForm) return std::string{};

  if (Result rc = unit.initializeController(QELM_ANY_CONTROLLER)) return rc;
  if (Result rc = createTraceFile(unit, trace, kTraceFile)) return rc;
  if (Result rc = Trace_file_generator(kTraceFile, kTextFile, kind)) return rc;
  return readFile(kTextFile, QELM_TRACE_TEXT_SIZE - 1);
}

}  // namespace qelm
