#include "pages/catalogue.h"

#include <algorithm>

#include "pages/monitoring/snmp.h"
#include "pages/status/status.h"
#include "pages/status/warnings.h"

namespace qelm {
namespace {

// A sub-page whose length only its users can judge.
struct ModeParam2Base : PageView {
  static constexpr int size = 1;
};

struct Entry {
  PageId page;
  ModePageFactory create;
};

// clang-format off
constexpr Entry kCatalogue[] = {
    {kStatusPage,                createModeParam33},
    {kWarningPage,               createModeParam39},
    {kSnmpPageKX110,             createModeParam3D},
};
// clang-format on

ModePageFactory findFactory(PageId page) {
  const Entry* entry = std::ranges::find(kCatalogue, page, &Entry::page);
  return entry == std::end(kCatalogue) ? nullptr : entry->create;
}

}  // namespace

ModePage getModeParam(OwnedBytes data, Revision micro) {
  const PageId page = ModeParam::idOf(data.getRange(ModeParam::kHeaderLength));
  const ModePageFactory create = findFactory(page);
  return create && !isGroup2(page) ? create(std::move(data), micro) : nullptr;
}

ModePage getModeParam2(OwnedBytes data, Revision micro) {
  const PageId page = ModeParam::idOf(data.getRange(ModeParam2::kHeaderLength));
  if (!isGroup2(page)) return nullptr;
  ModePageFactory create = findFactory(page);
  if (!create && page.isExtended()) create = makePage<ModeParam2, ModeParam2Base>;
  return create ? create(std::move(data), micro) : nullptr;
}

bool sharesLayout(PageId a, PageId b) {
  return a == b || (findFactory(a) && findFactory(a) == findFactory(b));
}

}  // namespace qelm
