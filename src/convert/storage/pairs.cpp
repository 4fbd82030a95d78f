#include "convert/storage/pairs.h"

#include <algorithm>

#include "convert/one_way.h"
#include "convert/storage/lu_page_choice.h"
#include "core/memory.h"
#include "pages/settings/options.h"
#include "pages/storage/pairs.h"

namespace qelm {
namespace {

constexpr int kNoMirror = -1;

static_assert(QELM_MAX_MIRRORS <= ModeParam3E3C::kMirrorSlots);  // the record is the tighter bound

// Remote verification brings copy pairs with it.
bool hasPairOption(ModeParam3E01 options) {
  return options.getOptionAvailable(kPairOption) || options.hasRemoteVerify();
}

bool isPrimary(const auto& table, int lun) {
  return table.getPairInformation(lun) != 0 && table.getPairAttribute(lun) == 0;
}

class CouplingReader final : public StructConverter {
 public:
  explicit CouplingReader(CouplingInfo& info) : info_(info) {}

  std::vector<PageId> getPages() const override {
    return {kOptionPage, LuPageChoice{kPairTablePage, kPairTablePageEx}.of(getMicro())};
  }

  Result paramToStruct(Pages pages) override {
    fillRecord(info_);
    info_.plov_lite = hasPairOption({*pages[0]});
    if (!info_.plov_lite) return kSuccess;

    // The table of the 128-LU mode is only longer.
    visitLayout<ModeParam3E21, ModeParam3E21KX440>(*pages[1], [&](auto table) {
      for (int lun = 0; lun < getMaxLU(); ++lun) {
        if (!isPrimary(table, lun)) continue;
        const int copy = table.getPairLU(lun);
        info_.coupling[info_.coupling_num++] = {.primary_stat = table.getPairInformation(lun),
                                                .second_stat = table.getPairInformation(copy),
                                                .primary_lu = lun,
                                                .second_lu = copy};
      }
    });
    return kSuccess;
  }

 private:
  CouplingInfo& info_;
};

void readMirrors(const ModeParam3E3C& table, int lun, int slots, PairLUInfo& primary) {
  primary.primary_lu = lun;
  for (int slot = 0; slot < slots; ++slot) {
    const int mirror = table.getMirrorLU(lun, slot);
    if (mirror != kNoMirror) primary.m_info[slot] = {mirror, table.getPairInformation(mirror)};
  }
}

}  // namespace

ConverterPtr CouplingInformationConverter::create(CouplingInfo& info) {
  return std::make_unique<CouplingReader>(info);
}

ConverterPtr PairLuInformationConverter::create(PairInfo& info) {
  return makeReader({kOptionPage, kMirrorPairPage}, [&](Pages pages) {
    const ModeParam3E3C table{*pages[1]};
    fillRecord(info);
    for (PairLUInfo& primary : info.lu) {
      std::ranges::fill(primary.m_info, MirrorLUInfo{.lun = kNoMirror});
    }
    info.option = ModeParam3E01{*pages[0]}.getOptionAvailable(kMirrorOption);
    info.pair_count = table.getPairCount();
    if (info.pair_count == 0) return kSuccess;

    info.mirror_enable_count = std::min(table.getMirrorMaxCount(), QELM_MAX_MIRRORS);
    for (int lun = 0, listed = 0; lun < QELM_MAX_LUS && listed < QELM_MAX_PRIMARIES; ++lun) {
      if (!isPrimary(table, lun)) continue;
      readMirrors(table, lun, info.mirror_enable_count, info.lu[listed++]);
    }
    return kSuccess;
  });
}

}  // namespace qelm
