#include "convert/settings/unit_identifier.h"

#include "convert/one_way.h"
#include "core/memory.h"
#include "pages/settings/unit_identifier.h"

namespace qelm {

ConverterPtr UnitIdentifierConverter::create(UnitIdentifier& record) {
  return makePageReader<ModeParam3E34>(kUnitIdentifierPage, [&](const ModeParam3E34& page) {
    fillRecord(record);
    page.getEquipmentID(record.equipment_id);
    for (int ctl = 0; ctl < kControllers; ++ctl) {
      record.ctl[ctl].ctrl_name_mode = page.getCtlNameMode(ctl);
      page.getCtlNameFront(ctl, record.ctl[ctl].id_front);
      page.getCtlNameRear(ctl, record.ctl[ctl].id_rear);
    }
  });
}

ConverterPtr UnitIdentifierConverter::createWriter(const UnitIdentifier& record) {
  return makePageWriter<ModeParam3E34>(kUnitIdentifierPage, [&](const ModeParam3E34& page) {
    page.setEquipmentID(record.equipment_id);
    for (int ctl = 0; ctl < kControllers; ++ctl) {
      page.setCtlNameMode(ctl, record.ctl[ctl].ctrl_name_mode);
      page.setCtlNameFront(ctl, record.ctl[ctl].id_front);
    }
  });
}

}  // namespace qelm
