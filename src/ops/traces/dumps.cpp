#include "ops/traces/dumps.h"

#include <algorithm>

#include "core/files.h"
#include "ops/controller_memory.h"
#include "ops/traces/pieces.h"
#include "pages/diagnostic/auto_dump.h"
#include "pages/diagnostic/piece.h"

namespace qelm {
namespace {

// The first n bytes of a dump's header.
Outcome<OwnedBytes> readDumpHeader(Unit& unit, int ctl, int n) {
  const auto page = unit.getSVPUtil().diagnostic(createDiagParamF6(ctl, 0, DumpHeader::size));
  if (!page) return page.error();
  const Bytes data = DiagPiece{*page}.getData();
  if (!data.holds(0, n)) return kProtocolError;
  return data.getRange(0, n).clone();
}

int fullYear(int year) { return year + (year > 89 ? 1900 : 2000); }

// Gives the stamp that the dump had when the copy began.
Outcome<OwnedBytes> copyDump(Unit& unit, int ctl, FileCreate& file) {
  const auto fetch = [&](int block) {
    return unit.getSVPUtil().diagnostic(createDiagParamF6(ctl, block, kLanPieceLength));
  };
  OwnedBytes stamp;
  const Result rc = readPieces({fetch}, [&](Bytes data) {
    if (stamp.getLength() == 0) stamp.append(data.getRange(0, DumpHeader::kStampLength));
    return stamp.getLength() < DumpHeader::kStampLength ? kProtocolError : file.dataWrite(data);
  });
  if (rc) return rc;
  return stamp;
}

struct MemoryArea {
  uint32_t address = 0;
  uint32_t length = 0;
};

// An unknown area is an empty one.
Outcome<MemoryArea> locate(Unit& unit, int area) {
  const bool isVrs = area == QELM_MEMORY_AREA_VRS;
  const auto page = readMemoryAreas(unit, isVrs ? DiagParamF3::kVRSEnd : 0);
  if (!page) return page.error();
  if (!isVrs) return MemoryArea{};
  const DiagParamF3 areas{*page};
  return MemoryArea{areas.getVRSAddress(), areas.getVRSLength()};
}

Result copyMemory(Unit& unit, MemoryArea area, FileCreate& file) {
  while (area.length > 0) {
    const int length = static_cast<int>(std::min<uint32_t>(area.length, DiagParamF2::kMaxTransfer));
    // The controllers have always been asked for one byte more than is used.
    const auto page = readMemory(unit, area.address, length + 1);
    if (!page) return page.error();
    const OwnedBytes piece{length};
    if (DiagParamF2KX330{*page}.getTraceData(piece, length) != 0) return kShortMemoryRead;
    if (Result rc = file.dataWrite(piece)) return rc;
    area.address += length;
    area.length -= length;
  }
  return kSuccess;
}

}  // namespace

Result getAutoDump(Unit& unit, int ctl, AutoDump& dump) {
  const auto bytes = readDumpHeader(unit, ctl, DumpHeader::kFlagEnd);
  if (!bytes) return bytes.error();
  const DumpHeader header{*bytes};
  dump = {.year = header.getMonth() == 0 ? 0 : fullYear(header.getYear()),
          .month = header.getMonth(),
          .date = header.getDate(),
          .hours = header.getHours(),
          .minutes = header.getMinutes(),
          .seconds = header.getSeconds(),
          .flag = static_cast<int>(header.getFlag())};
  return kSuccess;
}

Result outputAutoDump(Unit& unit, int ctl, const std::string& path) {
  FileCreate file;
  if (Result rc = file.fileOpen(path)) return rc;
  const auto before = copyDump(unit, ctl, file);
  if (!before) return before.error();
  if (Result rc = file.fileClose()) return rc;

  const auto after = readDumpHeader(unit, ctl, DumpHeader::kStampLength);
  if (!after) return after.error();
  return std::ranges::equal(*before, *after) ? kSuccess : kDumpChanged;
}

Result outputMemoryArea(Unit& unit, int area, const std::string& path) {
  const auto place = locate(unit, area);
  if (!place) return place.error();
  FileCreate file;
  if (Result rc = file.fileOpen(path)) return rc;
  if (Result rc = copyMemory(unit, *place, file)) return rc;
  return file.fileClose();
}

}  // namespace qelm
