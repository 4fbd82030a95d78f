#include "sim/families/storage/pages.h"

namespace sim {
namespace {

using Format = Storage::Format;

Format formatOf(const Storage& storage, int lun) {
  const Storage::Lu* lu = storage.findLu(lun);
  return lu ? lu->format : Format{.state = Format::kNotStarted};
}

void advanceFormats(Storage& storage) {
  for (const auto& [lun, lu] : storage.lus()) {
    if (lu.format.state != Format::kRunning) continue;
    if (lu.format.progress + storage.formatStep < 65536) {
      storage.lu(lun).format.progress += storage.formatStep;
    } else {
      storage.finishFormat(lun);
    }
  }
}

void renderProgress(Storage& storage, Image& body) {
  advanceFormats(storage);
  for (int lun = 0; lun < storage.maxLus(); ++lun) {
    const Format format = formatOf(storage, lun);
    const size_t at = 8 + 20 * lun;
    body.put8(at, format.state);
    body.put16(at + 2, format.progress);
    body.put(at + 4, format.sense);
  }
}

void renderList(Storage& storage, Image& body) {
  advanceFormats(storage);
  int listed = 0;
  int percentSum = 0;
  for (int lun = 0; lun < storage.maxLus(); ++lun) {
    const Format format = formatOf(storage, lun);
    const size_t at = 16 + 32 * lun;
    body.put8(at, format.listed);
    body.put8(at + 1, format.state);
    body.put16(at + 2, format.progress);
    body.put(at + 4, format.sense);
    if (!format.listed) continue;
    ++listed;
    percentSum += format.state == Format::kDone ? 100 : format.progress * 100 / 65536;
  }
  body.put8(8, listed != 0);
  body.put8(10, percentSum / std::max(listed, 1));
  body.put32(12, storage.formatTimeLeft);
}

Status startList(Storage& storage, const Image& body) {
  if (body.u8(16) != 1) return invalidFieldInData();
  std::vector<int> entered;
  for (int lun = 0; lun < storage.maxLus(); ++lun) {
    if (body.u8(24 + 8 * lun) != 1) continue;
    if (!storage.findLu(lun)) return invalidFieldInData();
    entered.push_back(lun);
  }
  for (const int lun : entered) {
    storage.startFormat(lun);
    storage.lu(lun).format.listed = true;
  }
  return {};
}

// A format that the host waits for is done at once.
Status formatUnit(Storage& storage, const Command& command) {
  constexpr int kNoSuchLogicalUnit = 0x2500;
  if (!storage.findLu(command.lun)) return check(0x05, kNoSuchLogicalUnit);
  storage.startFormat(command.lun);
  if (command.cdb.u8(1) == 0) storage.finishFormat(command.lun);
  return {};
}

// GOOD also for an LU that is unformatted or not defined.
Status testUnitReady(Storage& storage, int lun) {
  advanceFormats(storage);
  const Format format = formatOf(storage, lun);
  if (format.state != Format::kRunning) return {};
  Status formatInProgress = check(0x02, 0x0404);
  formatInProgress.sense.put16(16, format.progress);
  return formatInProgress;
}

}  // namespace

void serveFormatting(Array& array, Storage& storage) {
  array.onCommand(Op::FormatUnit,
                  [&storage](const Command& command) { return formatUnit(storage, command); });
  array.addPage(storage.maxLus() == 128 ? 0x3E2B : 0x3E07, 8 + 20 * storage.maxLus())
      .readOnly()
      .onRead([&storage](const Command&, Image& body) { renderProgress(storage, body); });

  if (array.profile().model() != KX440) {
    array.onCommand(Op::TestUnitReady, [&storage](const Command& command) {
      return testUnitReady(storage, command.lun);
    });
    return;
  }
  array.addPage(0x3E37, 4120).onWrite([&storage](const Command&, const Image& body) {
    return startList(storage, body);
  });
  array.addPage(0x3E38, 16400).readOnly().onRead([&storage](const Command&, Image& body) {
    renderList(storage, body);
  });
}

}  // namespace sim
