// One controller's share of a StatisticalInformation, from the one result of a KX220 or KX330.
#pragma once

#include <qelm/statistics.h>

#include "unit/converter.h"

namespace qelm {

class StatisticalInformationConverter final : public DiagnosticConverter {
 public:
  // `code` is the caller's selector, which every request carries.
  StatisticalInformationConverter(const Unit& unit, StatisticalInformation& record, int code,
                                  int ctl);

  int getSeparateCount() const override { return getKXType() == kKX330 ? 3 : 1; }
  std::optional<DiagParam> getSendDiag(int piece) const override;
  Result paramToStruct(const DiagParam& result) override;

 private:
  StatisticalInformation& record_;
  int code_;
  int ctl_;
  int luCount_;
};

}  // namespace qelm
