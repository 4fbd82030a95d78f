#include "convert/storage/lu_table.h"

#include <algorithm>
#include <string>

#include "convert/storage/lu_page_choice.h"
#include "convert/storage/raid_groups.h"
#include "pages/storage/lu_table.h"
#include "unit/unit.h"

namespace qelm {
namespace {

auto visitTable(const ModeParam& page, auto visit) {
  return visitLayout<ModeParam3E16, ModeParam3E16KX440>(page, visit);
}

// In the old table the logical units are numbered without gaps, and only the count can be trusted:
// it has no last number, validity or last-LU mark.
bool hasOldTable(const Revision& micro) {
  return !micro.is128LUMode() && !micro.isAtLeast(kFreeLuNumbersSince);
}

LogicalUnit readEntry(const auto& table, int entry) {
  const bool old = hasOldTable(table.getMicro());
  const int level = table.getRaidLevel(entry);
  return {.luNumber = table.getLuNumber(entry),
          .rgNumber = table.getRgNumber(entry),
          .raid_level = level == kRaid0OnPage ? int{QELM_RAID_0} : level,
          .staging = table.getStagingSize(entry),
          .capacity = table.getLuCapacity(entry),
          .defaultCTL = table.getDefaultController(entry),
          .currentCTL = table.getCurrentController(entry),
          .status = table.getLuCondition(entry),
          .lu_valid = old ? int{QELM_LU_VALID} : table.getLuValidStatus(entry),
          .rg_last_lu = old ? 0 : table.getRaidGroupLastLu(entry)};
}

class TableReader final : public StructConverter {
 public:
  explicit TableReader(LuList lus) : lus_(lus) {}

  std::vector<PageId> getPages() const override { return {kLuTablePages.of(getMicro())}; }

  Result paramToStruct(Pages pages) override {
    std::ranges::fill(lus_, LogicalUnit{.status = QELM_LU_UNDEFINED});
    visitTable(*pages[0], [&](auto table) {
      const int entries =
          hasOldTable(getMicro()) ? std::min(table.getDefinedLuCount(), getMaxLU()) : getMaxLU();
      for (int i = 0; i < entries; ++i) {
        if (table.getLuCondition(i) != QELM_LU_UNDEFINED) lus_[i] = readEntry(table, i);
      }
    });
    return kSuccess;
  }

 private:
  LuList lus_;
};

class LastLunReader final : public StructConverter {
 public:
  explicit LastLunReader(int& lun) : lun_(lun) {}

  std::vector<PageId> getPages() const override {
    if (getKXType() < kKX330) return {};
    return {kLuTablePages.of(getMicro())};
  }

  Result paramToStruct(Pages pages) override {
    if (getKXType() < kKX330) return countOneByOne();
    lun_ = visitTable(*pages[0], [&](auto table) {
      const int count = table.getDefinedLuCount();
      return count == 0 || hasOldTable(getMicro()) ? count - 1 : table.getLastDefinedLuNumber();
    });
    return kSuccess;
  }

 private:
  Result countOneByOne() {
    std::vector<LogicalUnit> lus(QELM_MAX_LUS);
    const std::string name{getUnit().getName()};
    if (Result rc{KX_GetLogicalUnit(name.c_str(), lus.data())}) return rc;
    lun_ = countLeadingLus(lus) - 1;
    return kSuccess;
  }

  int& lun_;
};

}  // namespace

int countLeadingLus(std::span<const LogicalUnit> lus) {
  const auto gap = std::ranges::find(lus, int{QELM_LU_UNDEFINED}, &LogicalUnit::status);
  return static_cast<int>(gap - lus.begin());
}

ConverterPtr LuTableConverter::create(LuList lus) { return std::make_unique<TableReader>(lus); }

ConverterPtr LastLunInfoConverter::create(int& lun) { return std::make_unique<LastLunReader>(lun); }

}  // namespace qelm
