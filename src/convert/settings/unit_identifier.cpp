#include "convert/settings/unit_identifier.h"

#include "core/memory.h"
#include "pages/settings/unit_identifier.h"

namespace qelm {

Result UnitIdentifierConverter::paramToStruct(const ModeParam& page) {
  const ModeParam3E34KX440 layout{page};
  fillRecord(record_);
  layout.getEquipmentID(record_.equipment_id);
  for (int ctl = 0; ctl < kControllers; ++ctl) {
    record_.ctl[ctl].ctrl_name_mode = layout.getCtlNameMode(ctl);
    layout.getCtlNameFront(ctl, record_.ctl[ctl].id_front);
    layout.getCtlNameRear(ctl, record_.ctl[ctl].id_rear);
  }
  return kSuccess;
}

Result UnitIdentifierConverter::structToParam(ModeParam& page) {
  const ModeParam3E34KX440 layout{page};
  layout.setEquipmentID(record_.equipment_id);
  for (int ctl = 0; ctl < kControllers; ++ctl) {
    layout.setCtlNameMode(ctl, record_.ctl[ctl].ctrl_name_mode);
    layout.setCtlNameFront(ctl, record_.ctl[ctl].id_front);
  }
  return kSuccess;
}

}  // namespace qelm
