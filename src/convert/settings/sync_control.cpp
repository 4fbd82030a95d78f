#include "convert/settings/sync_control.h"

#include "convert/settings/sync_rates.h"
#include "core/memory.h"
#include "pages/settings/system.h"

namespace qelm {
namespace {

SyncPort readPort(const ModeParam3B& page, int port) {
  const int board = page.getPortIFBoard(port);
  const bool hasRate = SyncRates::isRatedBoard(board) && page.getSyncControlManualSet(port) != 0;
  const int rate = hasRate ? kRateCodes.fold(board, page.getSyncControl(port, board)) : 0;
  return {static_cast<unsigned char>(board), static_cast<unsigned char>(rate)};
}

Result writePort(const ModeParam3B& page, int port, const SyncPort& setting) {
  if (!SyncRates::isRatedBoard(setting.board_type)) return kSuccess;
  if (!fitsField(setting.rate, 4)) return kInvalidArgument;
  page.setSyncControlManualSet(port, setting.rate != 0);
  if (setting.rate == 0) return kSuccess;
  kRateCodes.fill(
      page.getKXType(), setting.board_type, setting.rate,
      [&](int board) { return page.getSyncControl(port, board); },
      [&](int board, int rate) { page.setSyncControl(port, board, rate); });
  return kSuccess;
}

class SyncControlReader final : public SingleStructConverter {
 public:
  explicit SyncControlReader(SyncControl& record)
      : SingleStructConverter(kSystemPage), record_(record) {}

  Result paramToStruct(const ModeParam& page) override {
    fillRecord(record_);
    for (int i = 0; i < getMaxPort(); ++i) {
      record_.port_val[i] = readPort(ModeParam3B{page}, portConvert(i));
    }
    return kSuccess;
  }

 private:
  SyncControl& record_;
};

class SyncControlWriter final : public SingleStructConverter {
 public:
  SyncControlWriter(const SyncControl& record, bool fdBackup)
      : SingleStructConverter(kSystemPage), record_(record), fdBackup_(fdBackup) {}

  Result structToParam(ModeParam& page) override {
    const ModeParam3B layout{page};
    for (int i = 0; i < getMaxPort(); ++i) {
      if (Result rc = writePort(layout, portConvert(i), record_.port_val[i])) return rc;
    }
    layout.setFDBackup(fdBackup_ ? kFDBackup : 0);
    return kSuccess;
  }

 private:
  const SyncControl& record_;
  bool fdBackup_;
};

}  // namespace

ConverterPtr SyncControlConverter::create(SyncControl& record) {
  return std::make_unique<SyncControlReader>(record);
}

ConverterPtr SyncControlConverter::createWriter(const SyncControl& record, bool fdBackup) {
  return std::make_unique<SyncControlWriter>(record, fdBackup);
}

}  // namespace qelm
