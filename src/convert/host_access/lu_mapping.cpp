#include "convert/host_access/lu_mapping.h"

#include "convert/one_way.h"
#include "core/memory.h"
#include "pages/host_access/lu_mapping.h"

namespace qelm {
namespace {

static_assert(sizeof(LuMapping) == 524316);

using Layout = ModeParam3E80;

constexpr int kAllNotMapped = 0xFF;  // as every byte of a record

void getMapping(const Layout& page, HostGroupId id, LuMappingHGInfo& mapping) {
  for (int lun = 0; lun < QELM_HOST_LUNS; ++lun) {
    mapping.lu[lun] = page.getLuMapping(id.ctl, id.port, id.group, lun);
  }
}

// A number that was cut to the field would show the host another logical unit.
Result putMapping(const Layout& page, HostGroupId id, const LuMappingHGInfo& mapping) {
  for (int lun = 0; lun < QELM_HOST_LUNS; ++lun) {
    const int lu = mapping.lu[lun];
    if (!fitsFieldOrIsNone(lu, 16)) return kInvalidArgument;
    page.setLuMapping(id.ctl, id.port, id.group, lun, lu);
  }
  return kSuccess;
}

void clearTable(const Layout& page) {
  for (const auto [ctl, port, group] : kHostGroups) {
    for (int lun = 0; lun < QELM_HOST_LUNS; ++lun) {
      page.setLuMapping(ctl, port, group, lun, QELM_NOT_MAPPED);
    }
  }
}

}  // namespace

ConverterPtr LuMappingListConverter::create(LuMapping& mapping) {
  return makePageAndOptionsReader<Layout>(
      kLuMappingPage, [&mapping](Layout page, ModeParam3E01 options) {
        fillRecord(mapping, kAllNotMapped);
        mapping.HostGroupValid = options.getOptionAvailable(kLunManagementOption);
        mapping.ctrl_flag = 0;
        mapping.mapping_mode = page.getMappingMode();
        for (HostPort port : kHostPorts) {
          port.in(mapping).security = port.isSecured(page.getSecurity());
        }
        for (HostGroupId id : kHostGroups) getMapping(page, id, id.in(mapping));
        return kSuccess;
      });
}

ConverterPtr LuMappingListConverter::createWriter(const LuMapping& mapping) {
  return makePageWriter<Layout>(kLuMappingPage, [&mapping](Layout page) {
    page.setCtrlFlag(mapping.ctrl_flag);
    page.setMappingMode(mapping.mapping_mode);
    if (mapping.mapping_mode != 1) {
      clearTable(page);
      return kSuccess;
    }
    for (HostGroupId id : kHostGroups) {
      if (Result rc = putMapping(page, id, id.in(mapping))) return rc;
    }
    return kSuccess;
  });
}

ConverterPtr LuMappingHGListConverter::create(HostGroupId id, int& mappingMode,
                                              LuMappingHGInfo& mapping) {
  return makePageReader<Layout>(kLuMappingPage, [id, &mappingMode, &mapping](Layout page) {
    fillRecord(mapping, kAllNotMapped);
    if (!id.isUsable(page.getSecurity())) return kHostGroupSecurityOff;
    mappingMode = page.getMappingMode();
    getMapping(page, id, mapping);
    return kSuccess;
  });
}

ConverterPtr LuMappingHGListConverter::createWriter(HostGroupId id, int ctrlFlag,
                                                    const LuMappingHGInfo& mapping) {
  return makePageWriter<Layout>(kLuMappingPage, [id, ctrlFlag, &mapping](Layout page) {
    if (!id.isUsable(page.getSecurity())) return kHostGroupSecurityOff;
    if (page.getMappingMode() == 0) return kMappingOff;
    page.setCtrlFlag(ctrlFlag);
    return putMapping(page, id, mapping);
  });
}

ConverterPtr MappingModeConverter::createWriter(bool on) {
  return makePageWriter<Layout>(kLuMappingPage, [mode = on ? 1 : 0](Layout page) {
    if (page.getMappingMode() == mode) return kSuccess;
    page.setCtrlFlag(0);
    page.setMappingMode(mode);
    clearTable(page);
    return kSuccess;
  });
}

}  // namespace qelm
