#include "convert/storage/integrated_lus.h"

#include <algorithm>

#include "convert/one_way.h"
#include "convert/storage/lu_page_choice.h"
#include "core/memory.h"
#include "pages/settings/options.h"
#include "pages/storage/integrated_lus.h"

namespace qelm {
namespace {

static_assert(sizeof(IntegrationLUInfo) == 1'056'772);
static_assert(ModeParam3E82KX440::kChildSlots <= QELM_MAX_LUS);

// This table has a coding of its own for a logical unit's state.
int toLuStatus(int condition, Model model) {
  switch (condition) {
    case 0x02: return QELM_LU_DETACHED;
    case 0x04: return QELM_LU_UNFORMATTED;
    case 0x10: return QELM_LU_REGRESSED;
    case 0x20: return model == kKX440 ? QELM_LU_UNFORMATTED_4 : QELM_LU_NORMAL;
    case 0x40: return model == kKX440 ? QELM_LU_UNFORMATTED_5 : QELM_LU_NORMAL;
    default: return QELM_LU_NORMAL;
  }
}

template <class Layout>
void readParent(const Layout& table, int lun, UniteLU& parent) {
  parent.unite_info = QELM_UNITE_PARENT;
  parent.status = toLuStatus(table.getLuCondition(lun), table.getKXType());
  parent.capacity = table.getLuSize(lun);

  const int members = std::min(table.getChildLuCount(lun), Layout::kChildSlots);
  parent.child_lu_count = std::max(members - 1, 0);
  for (int slot = 0, listed = 0; slot < members; ++slot) {
    const int member = table.getChildLuNumber(lun, slot);
    if (member != lun) parent.child_lun[listed++] = member;
  }
}

class TableReader final : public StructConverter {
 public:
  explicit TableReader(IntegrationLUInfo& info) : info_(info) {}

  std::vector<PageId> getPages() const override {
    return {kOptionPage, kIntegratedLuPages.of(getMicro())};
  }

  Result paramToStruct(Pages pages) override {
    fillRecord(info_);
    info_.integration_lu = ModeParam3E01{*pages[0]}.getOptionAvailable(kUnificationOption);
    if (info_.integration_lu) visitIntegratedLus(*pages[1], [&](auto table) { readTable(table); });
    return kSuccess;
  }

 private:
  void readTable(const auto& table) {
    for (int lun = 0; lun < getMaxLU(); ++lun) {
      if (!table.isMember(lun)) continue;
      if (table.isParent(lun)) {
        readParent(table, lun, info_.unite_info[lun]);
      } else {
        info_.unite_info[lun].unite_info = QELM_UNITE_CHILD;
      }
    }
  }

  IntegrationLUInfo& info_;
};

Result writeRequest(const auto& page, const IntegrationLUSet& request) {
  for (const int lun : {request.parent_lun, request.child_lun}) {
    if (!fitsFieldOrIsNone(lun, luNumberBits(page.getKXType()))) return kInvalidArgument;
  }
  page.setUniteSeparate(request.operation);
  page.setParentLUN(request.parent_lun);
  page.setChildLUN(request.child_lun);
  return kSuccess;
}

}  // namespace

ConverterPtr IntegrationLuConverter::createWriter(const IntegrationLUSet& request) {
  return makePageWriter<ModeParam3E22, ModeParam3E22KX440>(
      kIntegrationRequestPage, [&](const auto& page) { return writeRequest(page, request); });
}

ConverterPtr IntegrationLuInfoConverter::create(IntegrationLUInfo& info) {
  return std::make_unique<TableReader>(info);
}

}  // namespace qelm
