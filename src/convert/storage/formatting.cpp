#include "convert/storage/formatting.h"

#include <algorithm>

#include "convert/one_way.h"
#include "convert/storage/lu_page_choice.h"
#include "core/memory.h"
#include "pages/replies/sense.h"
#include "pages/storage/formatting.h"
#include "pages/storage/lu_table.h"

namespace qelm {
namespace {

constexpr int kNoPercent = -1;

// Whether no format is running and none went wrong.
bool isAtRest(int status) {
  return status == QELM_FORMAT_DONE || status == QELM_FORMAT_NOT_STARTED ||
         status == QELM_FORMAT_COMPLETE;
}

int percentOf(const auto& page, int lun) {
  switch (page.getFormatStatus(lun)) {
    case QELM_FORMAT_DONE: return 100;
    case QELM_FORMAT_RUNNING: return toFormatPercent(page.getFormatPercent(lun));
    case QELM_FORMAT_FAILED:
    case QELM_FORMAT_ABORTED_3:
    case QELM_FORMAT_ABORTED_4: return kNoPercent;
    case QELM_FORMAT_COMPLETE: return page.getKXType() == kKX440 ? 100 : 0;
    default: return 0;
  }
}

// Fills the members that LuFormatStatus and FormatStatus share.
void readStatus(const auto& page, int lun, auto& record) {
  record.status = page.getFormatStatus(lun);
  record.percent = percentOf(page, lun);
  if (record.status != QELM_FORMAT_FAILED) return;
  const ParamReqSense sense{page.getSSB(lun)};
  record.err_code_sense_key = sense.getSenseKey();
  record.err_code_sense_code = sense.getSenseCode();
}

class ProgressReader final : public StructConverter {
 public:
  explicit ProgressReader(LuFormatStatusList& list) : list_(list) {}

  std::vector<PageId> getPages() const override {
    return {LuPageChoice{kFormatProgressPage, kFormatProgressPageEx}.of(getMicro())};
  }

  Result paramToStruct(Pages pages) override {
    const ModeParam3E07 page{*pages[0]};  // the models' tables differ in length alone
    const bool onKX440 = getKXType() == kKX440;
    fillRecord(list_);
    for (int lun = 0; lun < (onKX440 ? QELM_MAX_LUS : getMaxLU()); ++lun) {
      LuFormatStatus& record = list_.lu[lun];
      readStatus(page, lun, record);
      if (onKX440 && isAtRest(record.status)) record.status = QELM_FORMAT_DONE;
    }
    return kSuccess;
  }

 private:
  LuFormatStatusList& list_;
};

Result readProgress(const ModeParam3E07KX440& progress, const ModeParam3E16KX440& table, int lun,
                    int& percent) {
  const int status = progress.getFormatStatus(lun);
  percent = status == QELM_FORMAT_RUNNING ? percentOf(progress, lun) : 0;
  if (status == QELM_FORMAT_RUNNING) return kSuccess;
  if (!isAtRest(status)) return kLuNotFormatted;

  const int condition = table.getLuCondition(lun);
  switch (condition) {
    case QELM_LU_UNDEFINED: return kNoSuchLu;
    case QELM_LU_UNFORMATTED:
    case QELM_LU_UNFORMATTED_4:
    case QELM_LU_UNFORMATTED_5: return kSuccess;
    default:
      if (!isFormatted(condition)) return kLuNotFormatted;
      percent = 100;
      return kSuccess;
  }
}

}  // namespace

int toFormatPercent(int progress) { return std::max(progress * 100 / 65536, 1); }

ConverterPtr LuFormatStatusConverter::create(LuFormatStatusList& list) {
  return std::make_unique<ProgressReader>(list);
}

ConverterPtr LuFormatSingleStatusConverter::create(int lun, int& percent) {
  return makeReader({kFormatProgressPage, kLuTablePage}, [lun, &percent](Pages pages) {
    return readProgress({*pages[0]}, {*pages[1]}, lun, percent);
  });
}

ConverterPtr FormatListConverter::createWriter(const FormatList& list) {
  return makePageWriter<ModeParam3E37>(kFormatRequestPage, [&](const ModeParam3E37& page) {
    constexpr int kStartFormatting = 1;
    page.setMode(kStartFormatting);
    for (int lun = 0; lun < QELM_MAX_LUS; ++lun) {
      if (list.lu[lun] == 1) page.setFormatEntry(lun, 1);
    }
  });
}

ConverterPtr FormatStatusListConverter::create(FormatStatusList& list) {
  return makePageReader<ModeParam3E38>(kFormatStatusListPage, [&](const ModeParam3E38& page) {
    fillRecord(list);
    list.mode = static_cast<unsigned char>(page.getFomatMode());
    list.totalpercent = page.getTotalPercent();
    list.resttime = static_cast<int>(page.getRestTime());
    for (int lun = 0; lun < QELM_MAX_LUS; ++lun) {
      list.lu[lun].entry = static_cast<unsigned char>(page.getEntry(lun));
      readStatus(page, lun, list.lu[lun]);
    }
  });
}

}  // namespace qelm
