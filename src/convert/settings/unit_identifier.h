// UnitIdentifier, on sub-page 3E34 of a KX440.
#pragma once

#include <qelm/unit_information.h>

#include "unit/converter.h"

namespace qelm {

class UnitIdentifierConverter final : public SingleStructConverter {
 public:
  explicit UnitIdentifierConverter(UnitIdentifier& record)
      : SingleStructConverter(kUnitIdentifierPage), record_(record) {}

  Result paramToStruct(const ModeParam& page) override;
  Result structToParam(ModeParam& page) override;

 private:
  UnitIdentifier& record_;
};

}  // namespace qelm
