#include "convert/monitoring/performance.h"

#include "core/memory.h"
#include "pages/diagnostic/statistics.h"
#include "pages/diagnostic/statistics_kx440.h"
#include "unit/unit.h"

namespace qelm {
namespace {

constexpr int kSelector = 0;

class SampleConverter : public DiagnosticConverter {
 public:
  SampleConverter(const Unit& unit, StatisticalCommand& record, int ctl)
      : record_(record), ctl_(ctl), luCount_(unit.getMaxLU()) {}

 protected:
  // `what` is a kind, or the revision whose complete statistics are meant.
  DiagParam request(int piece, const auto& what) const {
    return createDiagParamF7(kSelector, ctl_, piece, what);
  }

  Result fill(const auto& page, int firstLu, int endLu) {
    for (int lu = firstLu; lu < endLu; ++lu) {
      record_.lu[lu].read_count = page.getLUReadCount(lu);
      record_.lu[lu].write_count = page.getLUWriteCount(lu);
      record_.lu[lu].read_cache = page.getCacheReadHitCount(lu);
      record_.lu[lu].write_cache = page.getCacheWriteHitCount(lu);
    }
    return kSuccess;
  }

  Result fillAfresh(const auto& page) {
    fillRecord(record_);
    return fill(page, 0, luCount_);
  }

 private:
  StatisticalCommand& record_;
  int ctl_;
  int luCount_;
};

// Before the KX330 the counters come only with all other statistics.
struct StatisticalCommandConverterKX220 final : SampleConverter {
  using SampleConverter::SampleConverter;

  std::optional<DiagParam> getSendDiag(int piece) const override {
    return request(piece, getMicro());
  }
  Result paramToStruct(const DiagParam& result) override {
    return visitDiagParamF7(result, [&](const auto& page) { return fillAfresh(page); });
  }
};

template <class Layout>
struct StatisticalCommandConverterKX330 final : SampleConverter {
  using SampleConverter::SampleConverter;

  std::optional<DiagParam> getSendDiag(int piece) const override {
    return request(piece, Layout::kind);
  }
  Result paramToStruct(const DiagParam& result) override {
    if (!isStatisticsKind(result, Layout::kind)) return kProtocolError;
    return fill(Layout{result}, Layout::kFirstLu, Layout::kEndLu);
  }
};
using StatisticalCommandConverter_01 = StatisticalCommandConverterKX330<DiagParamF7_01>;
using StatisticalCommandConverter_80 = StatisticalCommandConverterKX330<DiagParamF7_80>;

struct StatisticalCommandConverterKX440 final : SampleConverter {
  using SampleConverter::SampleConverter;

  int getSeparateCount() const override { return CommandStatistics::pieces; }
  std::optional<DiagParam> getSendDiag(int piece) const override {
    return request(piece, CommandStatistics::kind);
  }
  Result paramToStruct(const DiagParam& result) override {
    if (result.getSize() < CommandStatistics::kSizeToHitCounts) return kProtocolError;
    return fillAfresh(CommandStatistics{{result}});
  }
};

}  // namespace

ConverterChain StatisticalCommandConverter::create(const Unit& unit, StatisticalCommand& record,
                                                   int ctl) {
  switch (unit.getKXType()) {
    case kKX440: return makeChain<StatisticalCommandConverterKX440>(unit, record, ctl);
    case kKX330:
      if (unit.is128LUMode()) {
        return makeChain<StatisticalCommandConverter_01, StatisticalCommandConverter_80>(
            unit, record, ctl);
      }
      return makeChain<StatisticalCommandConverter_01>(unit, record, ctl);
    default: return makeChain<StatisticalCommandConverterKX220>(unit, record, ctl);
  }
}

}  // namespace qelm
