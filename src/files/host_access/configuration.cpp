/*
 * Moves the complete host access of a unit between memory and the array, one exchange per kind of
 * record. readFeatures must come first, because its two option flags decide which records the
 * other functions touch. Writing replaces the host groups before it sends options, mappings and
 * hosts, which refer to groups by number. Port and group options travel through one combined
 * converter, as they lie on the same page.
 */
#include "files/host_access/configuration.h"

#include <memory>
#include <utility>
#include <vector>

#include "convert/host_access/host_groups.h"
#include "convert/host_access/host_options.h"
#include "convert/host_access/lu_mapping.h"
#include "convert/host_access/wwn_security.h"
#include "convert/settings/options.h"
#include "pages/settings/options.h"

namespace qelm {
namespace {

// The options of ports and those of host groups share a page, so one exchange serves both.
class PortOptionFileConverterKX440 final : public StructConverter {
 public:
  // The base is initialized before the members, so getPages() is called while `groups` still holds
  // its converter; the move comes afterwards.
  PortOptionFileConverterKX440(ConverterPtr ports, ConverterPtr groups)
      : StructConverter(groups->getPages()), ports_(std::move(ports)), groups_(std::move(groups)) {}

  // The inner converters are not handed to the unit themselves, so they must be told about it
  // here.
  void setUnit(Unit& unit) override {
    StructConverter::setUnit(unit);
    ports_->setUnit(unit);
    groups_->setUnit(unit);
  }

  Result paramToStruct(Pages pages) override {
    if (Result rc = ports_->paramToStruct(pages)) return rc;
    return groups_->paramToStruct(pages);
  }

  // Both converters fill the same pages in turn, and a single exchange then carries the fields of
  // both.
  Result structToParam(Pages pages) override {
    if (Result rc = ports_->structToParam(pages)) return rc;
    return groups_->structToParam(pages);
  }

 private:
  ConverterPtr ports_;
  ConverterPtr groups_;
};

// The hosts go first. Host-group security is switched on, as every group but 0 needs it.
Result replaceHostGroups(Unit& unit, const HGList& groups) {
  // Value-initialized, so it has no hosts on any port. It lives on the heap because of its size.
  const auto wwnHgClear = std::make_unique<WWNHGInformation>();
  // This setting is temporary: writeRecords ends by sending `wwnHgInformation`, which carries the
  // wanted security of each port.
  for (const HostPort port : kHostPorts) port.in(*wwnHgClear).security = 1;
  if (Result rc = unit.modeSelect(*WWNHGInformationConverter::createWriter(*wwnHgClear))) return rc;
  if (Result rc = unit.modeSelect(*HostGroupConverter::createHGAllDelete())) return rc;
  return unit.modeSelect(*HostGroupConverter::createHGListCreate(groups));
}

}  // namespace

Result HostConfiguration::readFeatures(Unit& unit) {
  std::vector<Option> options(QELM_MAX_OPTIONS);
  if (Result rc = unit.modeSense(*OptionConverter::create(OptionList{options}))) return rc;

  micro = unit.getMicro();
  ctlCount = unit.getControllerCount();
  portCount = unit.getMaxPort();
  // Option numbers count from 1 and the vector from 0. Any `enable` value other than 1 counts as
  // off.
  lunSecurity = options[kLunSecurityOption - 1].enable == 1;
  lunManagement = options[kLunManagementOption - 1].enable == 1;
  return kSuccess;
}

Result HostConfiguration::readRecords(Unit& unit) {
  if (lunManagement) {
    if (Result rc = unit.modeSense(*HostGroupConverter::createHGList(hgList))) return rc;
  }
  // Port options and group options are read with LUN management off as well; only the group list
  // and its hosts depend on it.
  PortOptionFileConverterKX440 options{PortOptionConverter::create(portOption),
                                       HostGroupOptionConverter::create(hgOption)};
  if (Result rc = unit.modeSense(options)) return rc;
  if (Result rc = unit.modeSense(*LuMappingListConverter::create(luMapping))) return rc;
  if (lunSecurity) {
    if (Result rc = unit.modeSense(*WWNInformationConverter::create(wwnInformation))) return rc;
  }
  if (!lunManagement) return kSuccess;
  return unit.modeSense(*WWNHGInformationConverter::create(wwnHgInformation));
}

Result HostConfiguration::writeRecords(Unit& unit) const {
  // Without the option `hgList` is not sent, even though the import has marked group 0 in it.
  if (lunManagement) {
    if (Result rc = replaceHostGroups(unit, hgList)) return rc;
  }
  PortOptionFileConverterKX440 options{PortOptionConverter::createWriter(portOption),
                                       HostGroupOptionConverter::createWriter(hgOption)};
  if (Result rc = unit.modeSelect(options)) return rc;
  if (Result rc = unit.modeSelect(*LuMappingListConverter::createWriter(luMapping))) return rc;
  if (lunSecurity) {
    if (Result rc = unit.modeSelect(*WWNInformationConverter::createWriter(wwnInformation))) {
      return rc;
    }
  }
  // The two lists of hosts are one table on the array: this one's names win, and the bitmaps stay
  // by position.
  if (!lunManagement) return kSuccess;
  return unit.modeSelect(*WWNHGInformationConverter::createWriter(wwnHgInformation));
}

}  // namespace qelm
