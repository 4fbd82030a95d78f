#include "convert/storage/formatting.h"

#include <algorithm>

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

class SingleProgressReader final : public StructConverter {
 public:
  SingleProgressReader(int lun, int& percent)
      : StructConverter({kFormatProgressPage, kLuTablePage}), lun_(lun), percent_(percent) {}

  Result paramToStruct(Pages pages) override {
    const ModeParam3E07KX440 progress{*pages[0]};
    const int status = progress.getFormatStatus(lun_);
    percent_ = status == QELM_FORMAT_RUNNING ? percentOf(progress, lun_) : 0;
    if (status == QELM_FORMAT_RUNNING) return kSuccess;
    if (!isAtRest(status)) return kLuNotFormatted;

    const int condition = ModeParam3E16KX440{*pages[1]}.getLuCondition(lun_);
    switch (condition) {
      case QELM_LU_UNDEFINED: return kNoSuchLu;
      case QELM_LU_UNFORMATTED:
      case QELM_LU_UNFORMATTED_4:
      case QELM_LU_UNFORMATTED_5: return kSuccess;
      default:
        if (!isFormatted(condition)) return kLuNotFormatted;
        percent_ = 100;
        return kSuccess;
    }
  }

 private:
  int lun_;
  int& percent_;
};

class ListWriter final : public SingleStructConverter {
 public:
  explicit ListWriter(const FormatList& list)
      : SingleStructConverter(kFormatRequestPage), list_(list) {}

  Result structToParam(ModeParam& target) override {
    constexpr int kStartFormatting = 1;
    const ModeParam3E37KX440 page{target};
    page.setMode(kStartFormatting);
    for (int lun = 0; lun < QELM_MAX_LUS; ++lun) {
      if (list_.lu[lun] == 1) page.setFormatEntry(lun, 1);
    }
    return kSuccess;
  }

 private:
  const FormatList& list_;
};

class ListReader final : public SingleStructConverter {
 public:
  explicit ListReader(FormatStatusList& list)
      : SingleStructConverter(kFormatStatusListPage), list_(list) {}

  Result paramToStruct(const ModeParam& source) override {
    const ModeParam3E38KX440 page{source};
    fillRecord(list_);
    list_.mode = static_cast<unsigned char>(page.getFomatMode());
    list_.totalpercent = page.getTotalPercent();
    list_.resttime = static_cast<int>(page.getRestTime());
    for (int lun = 0; lun < QELM_MAX_LUS; ++lun) {
      list_.lu[lun].entry = static_cast<unsigned char>(page.getEntry(lun));
      readStatus(page, lun, list_.lu[lun]);
    }
    return kSuccess;
  }

 private:
  FormatStatusList& list_;
};

}  // namespace

int toFormatPercent(int progress) { return std::max(progress * 100 / 65536, 1); }

ConverterPtr LuFormatStatusConverter::create(LuFormatStatusList& list) {
  return std::make_unique<ProgressReader>(list);
}

ConverterPtr LuFormatSingleStatusConverter::create(int lun, int& percent) {
  return std::make_unique<SingleProgressReader>(lun, percent);
}

ConverterPtr FormatListConverter::create(const FormatList& list) {
  return std::make_unique<ListWriter>(list);
}

ConverterPtr FormatStatusListConverter::create(FormatStatusList& list) {
  return std::make_unique<ListReader>(list);
}

}  // namespace qelm
