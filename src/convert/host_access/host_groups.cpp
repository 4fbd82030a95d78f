#include "convert/host_access/host_groups.h"

#include "convert/one_way.h"
#include "core/memory.h"
#include "core/text.h"
#include "pages/host_access/host_groups.h"

namespace qelm {
namespace {

static_assert(sizeof(HGList) == 5125);

using Layout = ModeParam3E35;

constexpr int kMarked = 1;

ConverterPtr edit(auto change) { return makePageWriter<Layout>(kHostGroupPage, change); }

int validOf(const Layout& page, HostGroupId id) {
  return page.getHGValid(id.ctl, id.port, id.group);
}

void putGroup(const Layout& page, HostGroupId id, int valid, std::string_view name) {
  page.setHGValid(id.ctl, id.port, id.group, valid);
  page.setHGName(id.ctl, id.port, id.group, name);
}

}  // namespace

ConverterPtr HostGroupConverter::createHGList(HGList& list) {
  return makePageAndOptionsReader<Layout>(
      kHostGroupPage, [&list](Layout page, ModeParam3E01 options) {
        fillRecord(list);
        list.lun_manage = options.getOptionAvailable(kLunManagementOption);
        for (HostPort port : kHostPorts) {
          port.in(list).security = port.isSecured(page.getSecurity());
        }
        for (HostGroupId id : kHostGroups) {
          id.in(list).valid = static_cast<uint8_t>(validOf(page, id));
          page.getHGName(id.ctl, id.port, id.group, id.in(list).hgname);
        }
        return kSuccess;
      });
}

ConverterPtr HostGroupConverter::createHGCreate(HostGroupId id, const HGConfig& config) {
  return edit([id, &config](Layout page) {
    if (validOf(page, id) == 1) return kHostGroupExists;
    putGroup(page, id, 1, textOf(config.hgname));
    return kSuccess;
  });
}

ConverterPtr HostGroupConverter::createHGChange(HostGroupId id, const HGConfig& config) {
  return edit([id, &config](Layout page) {
    if (validOf(page, id) == 0) return kNoSuchHostGroup;
    page.setHGName(id.ctl, id.port, id.group, config.hgname);
    return kSuccess;
  });
}

ConverterPtr HostGroupConverter::createHGDelete(const DeleteHGList& marks) {
  return edit([&marks](Layout page) {
    for (HostGroupId id : kHostGroups) {
      if (id.in(marks) != kMarked) continue;
      if (id.group == 0) return kHostGroup0NotDeletable;
      if (validOf(page, id) == 0) return kNoSuchHostGroup;
      putGroup(page, id, 0, "");
    }
    return kSuccess;
  });
}

ConverterPtr HostGroupConverter::createHGInit(const InitHGList& marks) {
  return edit([&marks](Layout page) {
    for (HostGroupId id : kHostGroups) {
      if (id.in(marks) != kMarked) continue;
      if (id.group != 0) return kNotHostGroup0;
      if (validOf(page, id) == 0) return kNoSuchHostGroup;
      page.setHGInit(id.ctl, id.port, id.group);
    }
    return kSuccess;
  });
}

ConverterPtr HostGroupConverter::createHGListCreate(const HGList& list) {
  return edit([&list](Layout page) {
    for (HostGroupId id : kHostGroups) {
      putGroup(page, id, id.in(list).valid, textOf(id.in(list).hgname));
    }
    return kSuccess;
  });
}

ConverterPtr HostGroupConverter::createHGAllDelete() {
  return edit([](Layout page) {
    for (HostGroupId id : kHostGroups) putGroup(page, id, 0, "");
    return kSuccess;
  });
}

Result HostGroupConverter::checkHGName(std::string_view name) {
  constexpr std::string_view kForbidden = "\\/:,;*?\"<>|`";
  return checkChar(name, 1, 8, kForbidden, ' ', '~') ? kSuccess : kInvalidHostGroupName;
}

Result checkCreateHGParam(HostGroupId id, const HGConfig* config) {
  if (!id.isLegal() || !config) return kInvalidArgument;
  return HostGroupConverter::checkHGName(textOf(config->hgname));
}

}  // namespace qelm
