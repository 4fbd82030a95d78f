#include "convert/monitoring/pinned_data.h"

#include <algorithm>

#include "convert/monitoring/unified_lus.h"
#include "pages/settings/options.h"
#include "pages/storage/pinned_data.h"
#include "unit/unit.h"

namespace qelm {
namespace {

// The three pinned-data pages differ in their size alone.
using PinnedValues = ModeParam3E17;

enum DefinedStatus { kUndefined = 0, kUnifiedParent = 2, kUnifiedChild = 3 };

// A KX330 writes so many of the caller's values, in either LU mode.
constexpr size_t kKX330Values = 128;

PageId pinnedPageOf(const Unit& unit) {
  return unit.getKXType() == kKX330 && unit.is128LUMode() ? kPinnedDataPageEx : kPinnedDataPage;
}

void copyOldValues(const PinnedValues& page, std::span<int> values) {
  const int count = std::min(page.getOldLuCount(), static_cast<int>(values.size()));
  for (int lu = 0; lu < count; ++lu) values[lu] = page.getOldPinInfo(lu);
}

class ValuesConverter final : public SingleStructConverter {
 public:
  ValuesConverter(const Unit& unit, std::span<int> values)
      : SingleStructConverter(pinnedPageOf(unit)),
        values_(unit.getKXType() == kKX330 ? values.first(kKX330Values) : values) {}

  using SingleStructConverter::paramToStruct;
  Result paramToStruct(const ModeParam& page) override {
    const PinnedValues pinned{page};
    std::ranges::fill(values_, 0);
    if (!getMicro().isAtLeast(kUnificationSince)) {
      copyOldValues(pinned, values_);
      return kSuccess;
    }
    for (int lu = 0; lu < getMaxLU(); ++lu) {
      if (pinned.getLuDefinedStatus(lu) != kUndefined) values_[lu] = pinned.getPinInfo(lu);
    }
    return kSuccess;
  }

 private:
  std::span<int> values_;
};

class IntegrationConverter final : public StructConverter {
 public:
  IntegrationConverter(const Unit& unit, PINInformation& record)
      : StructConverter({kOptionPage, pinnedPageOf(unit), UnifiedLus::pageOf(unit).optional()}),
        record_(record) {}

  Result paramToStruct(Pages pages) override {
    const PinnedValues pinned{*pages[kPinned]};
    if (pages[kPinned]->getId() == kPinnedDataPage && !getMicro().isAtLeast(kUnificationSince)) {
      copyOldValues(pinned, record_.single_lu);
      return kSuccess;
    }
    for (int lu = 0; lu < getMaxLU(); ++lu) record_.single_lu[lu] = pinned.getPinInfo(lu);
    record_.unite_option = ModeParam3E01{*pages[kOptions]}.getOptionAvailable(kUnificationOption);
    return record_.unite_option ? unify(pinned, pages[kUnified]) : kSuccess;
  }

 private:
  enum PageIndex { kOptions, kPinned, kUnified };

  // The members' page may be missing; that is a failure only when some unit needs it.
  Result unify(const PinnedValues& pinned, const ModeParam* unified) {
    Result rc = kSuccess;
    for (int lu = 0; lu < getMaxLU(); ++lu) {
      const int status = pinned.getLuDefinedStatus(lu);
      if (status != kUnifiedParent) {
        record_.unite_lu[lu] = status == kUnifiedChild ? 0 : record_.single_lu[lu];
      } else if (unified) {
        for (const int member : UnifiedLus{*unified}.members(lu)) {
          addCounter(record_.unite_lu[lu], record_.single_lu[member]);
        }
      } else {
        rc = getError(kUnified);
      }
    }
    return rc;
  }

  PINInformation& record_;
};

}  // namespace

ConverterPtr PINConverter2::create(const Unit& unit, std::span<int> values) {
  return std::make_unique<ValuesConverter>(unit, values);
}

ConverterPtr IntegrationPinInfo::create(const Unit& unit, PINInformation& record) {
  return std::make_unique<IntegrationConverter>(unit, record);
}

}  // namespace qelm
