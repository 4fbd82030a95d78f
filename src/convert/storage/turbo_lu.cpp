#include "convert/storage/turbo_lu.h"

#include "convert/one_way.h"
#include "convert/storage/lu_page_choice.h"
#include "pages/settings/options.h"
#include "pages/storage/turbo_lu.h"

namespace qelm {
namespace {

void readTurboLus(const auto& page, TurboLu& turbo) {
  for (int ctl = 0; ctl < kControllers; ++ctl) {
    turbo.ctl[ctl] = {.current_status = page.getPCCTL(ctl),
                      .current_assign = page.getPCSpecCTL(ctl),
                      .current_lun = page.getPCLunCTL(ctl),
                      .reserve_assign = page.getReservedPCSpecCTL(ctl),
                      .reserve_lun = page.getReservedPCLunCTL(ctl)};
  }
}

Result writeReservations(const auto& page, const TurboLu& turbo) {
  for (int ctl = 0; ctl < kControllers; ++ctl) {
    const TurboLu_info& wanted = turbo.ctl[ctl];
    const bool fits = fitsFieldOrIsNone(wanted.reserve_lun, luNumberBits(page.getKXType()));
    if ((wanted.reserve_assign & QELM_TURBO_ASSIGNED) != 0 && !fits) return kInvalidArgument;
    page.setReservedPCSpecCTL(ctl, wanted.reserve_assign);
    page.setReservedPCLunCTL(ctl, wanted.reserve_lun);
  }
  return kSuccess;
}

}  // namespace

ConverterPtr TurboLuConverter::create(TurboLu& turbo) {
  return makeReader({kTurboLuPage, kOptionPage}, [&](Pages pages) {
    turbo.option = ModeParam3E01{*pages[1]}.getOptionAvailable(kTurboOption);
    visitLayout<ModeParam3C, ModeParam3CKX440>(
        *pages[0], [&](const auto& page) { readTurboLus(page, turbo); });
    return kSuccess;
  });
}

ConverterPtr TurboLuConverter::createWriter(const TurboLu& turbo) {
  return makePageWriter<ModeParam3C, ModeParam3CKX440>(
      kTurboLuPage, [&](const auto& page) { return writeReservations(page, turbo); });
}

}  // namespace qelm
