#include "convert/storage/turbo_lu.h"

#include "convert/storage/lu_page_choice.h"
#include "pages/settings/options.h"
#include "pages/storage/turbo_lu.h"

namespace qelm {
namespace {

class Reader final : public StructConverter {
 public:
  explicit Reader(TurboLu& turbo) : StructConverter({kTurboLuPage, kOptionPage}), turbo_(turbo) {}

  Result paramToStruct(Pages pages) override {
    turbo_.option = ModeParam3E01{*pages[1]}.getOptionAvailable(kTurboOption);
    visitLayout<ModeParam3C, ModeParam3CKX440>(*pages[0], [&](auto page) {
      for (int ctl = 0; ctl < kControllers; ++ctl) {
        turbo_.ctl[ctl] = {.current_status = page.getPCCTL(ctl),
                           .current_assign = page.getPCSpecCTL(ctl),
                           .current_lun = page.getPCLunCTL(ctl),
                           .reserve_assign = page.getReservedPCSpecCTL(ctl),
                           .reserve_lun = page.getReservedPCLunCTL(ctl)};
      }
    });
    return kSuccess;
  }

 private:
  TurboLu& turbo_;
};

class ReservationWriter final : public SingleStructConverter {
 public:
  explicit ReservationWriter(const TurboLu& turbo)
      : SingleStructConverter(kTurboLuPage), turbo_(turbo) {}

  Result structToParam(ModeParam& target) override {
    for (const TurboLu_info& wanted : turbo_.ctl) {
      const bool fits = fitsFieldOrIsNone(wanted.reserve_lun, luNumberBits(getKXType()));
      if ((wanted.reserve_assign & QELM_TURBO_ASSIGNED) != 0 && !fits) return kInvalidArgument;
    }
    visitLayout<ModeParam3C, ModeParam3CKX440>(target, [&](auto page) {
      for (int ctl = 0; ctl < kControllers; ++ctl) {
        page.setReservedPCSpecCTL(ctl, turbo_.ctl[ctl].reserve_assign);
        page.setReservedPCLunCTL(ctl, turbo_.ctl[ctl].reserve_lun);
      }
    });
    return kSuccess;
  }

 private:
  TurboLu turbo_;
};

}  // namespace

ConverterPtr TurboLuConverter::create(TurboLu& turbo) { return std::make_unique<Reader>(turbo); }

ConverterPtr TurboLuConverter::createReserve(const TurboLu& turbo) {
  return std::make_unique<ReservationWriter>(turbo);
}

}  // namespace qelm
