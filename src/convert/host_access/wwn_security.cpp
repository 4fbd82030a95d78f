#include "convert/host_access/wwn_security.h"

#include "convert/host_access/addresses.h"
#include "convert/host_access/host_groups.h"
#include "convert/host_access/security_bitmap.h"
#include "convert/one_way.h"
#include "core/memory.h"
#include "core/text.h"
#include "pages/host_access/wwn_security.h"

namespace qelm {
namespace {

static_assert(sizeof(WWNInformation) == 50228 && sizeof(WWNHGInformation) == 26660);

using Layout = ModeParam3E81;
static_assert(Layout::kHostSlots == QELM_PORT_HOSTS);

constexpr WWNHostInfo kBlankHost{"0000000000000000", "0000000000000000", 0, 0, ""};

constexpr bool isHostCount(int count) { return inRange(count, 0, QELM_PORT_HOSTS); }

// What the two views share: a Host is a WWNPermInfo or a WWNHostInfo.
template <class Host>
void getNames(const Layout& page, HostPort at, int slot, Host& host) {
  page.getNodeName(at.ctl, at.port, slot, host.node_name);
  page.getPortName(at.ctl, at.port, slot, host.port_name);
}

template <class Host>
Result putNames(const Layout& page, HostPort at, int slot, const Host& host) {
  // The first 16 digits of a longer name would be another host's.
  if (!isTerminated(host.node_name) || !isTerminated(host.port_name)) return kInvalidArgument;
  if (Result rc = page.setNodeName(at.ctl, at.port, slot, host.node_name)) return rc;
  return page.setPortName(at.ctl, at.port, slot, host.port_name);
}

void getPort(const Layout& page, HostPort at, WWNPortInfo& record) {
  const auto [ctl, port] = at;
  record.lun_security = page.getLUNSecurity(ctl, port);
  record.permission_count = page.getPermissionCount(ctl, port);
  record.security_chk_lv = page.getSecurityChkLv(ctl, port);
  for (int slot = 0; slot < QELM_PORT_HOSTS; ++slot) {
    getNames(page, at, slot, record.permission[slot]);
    page.getSecurityBitmap(ctl, port, slot, record.permission[slot].lun_security_bitmap);
  }
}

Result putPort(const Layout& page, HostPort at, const WWNPortInfo& record, int maxLU) {
  const auto [ctl, port] = at;
  if (!isHostCount(record.permission_count)) return kInvalidArgument;
  page.setLUNSecurity(ctl, port, record.lun_security);
  page.setPermissionCount(ctl, port, record.permission_count);
  page.setSecurityChkLv(ctl, port, record.security_chk_lv);
  for (int slot = 0; slot < QELM_PORT_HOSTS; ++slot) {
    const WWNPermInfo& host = record.permission[slot];
    if (Result rc = putNames(page, at, slot, host)) return rc;
    if (!checkSecurityBitmap(host.lun_security_bitmap, maxLU)) return kInvalidArgument;
    page.setSecurityBitmap(ctl, port, slot, host.lun_security_bitmap);
  }
  return kSuccess;
}

class PermissionWriter final : public SingleStructConverter {
 public:
  explicit PermissionWriter(const WWNInformation& security)
      : SingleStructConverter(kWwnSecurityPage), security_(security) {}

  Result structToParam(ModeParam& page) override {
    for (HostPort port : kHostPorts) {
      if (Result rc = putPort(Layout{page}, port, port.in(security_), getMaxLU())) return rc;
    }
    return kSuccess;
  }

 private:
  const WWNInformation& security_;
};

void getPort(const Layout& page, HostPort at, WWNHGPortInfo& record) {
  const auto [ctl, port] = at;
  record.security = static_cast<uint8_t>(page.getHGSecurity(ctl, port));
  record.wwn_count = page.getPermissionCount(ctl, port);
  for (int slot = 0; slot < QELM_PORT_HOSTS; ++slot) {
    WWNHostInfo& host = record.wwn[slot];
    getNames(page, at, slot, host);
    host.hostflag = static_cast<uint8_t>(page.getHostFlag(ctl, port, slot));
    if (hasGroup(host)) host.hg_number = page.getHGNumber(ctl, port, slot);
    page.getWWName(ctl, port, slot, host.wname);
  }
}

Result putPort(const Layout& page, HostPort at, const WWNHGPortInfo& record) {
  const auto [ctl, port] = at;
  if (!isHostCount(record.wwn_count)) return kInvalidArgument;
  page.setHGSecurity(ctl, port, record.security);
  page.setPermissionCount(ctl, port, record.wwn_count);
  for (int slot = 0; slot < QELM_PORT_HOSTS; ++slot) {
    const WWNHostInfo& host = slot < record.wwn_count ? record.wwn[slot] : kBlankHost;
    // A number that was cut to the field would put the host into another group.
    if (hasGroup(host) && !fitsFieldOrIsNone(host.hg_number, 8)) return kInvalidArgument;
    if (Result rc = putNames(page, at, slot, host)) return rc;
    page.setHostFlag(ctl, port, slot, host.hostflag);
    page.setHGNumber(ctl, port, slot, host.hg_number);
    page.setWWName(ctl, port, slot, host.wname);
  }
  return kSuccess;
}

// `optionIsOn` is the member of the view that reports its option.
template <class View, class Flag>
ConverterPtr readerOf(View& view, OptionCode option, Flag View::*optionIsOn) {
  return makePageAndOptionsReader<Layout>(
      kWwnSecurityPage, [&view, option, optionIsOn](Layout page, ModeParam3E01 options) {
        fillRecord(view);
        if (!options.getOptionAvailable(option)) return kOptionDisabled;
        view.*optionIsOn = 1;
        for (HostPort port : kHostPorts) getPort(page, port, port.in(view));
        return kSuccess;
      });
}

Result checkHost(const WWNHostInfo& host) {
  if (!WWNHGInformationConverter::NodePortCheck(textOf(host.node_name))) return kInvalidNodeName;
  if (!WWNHGInformationConverter::NodePortCheck(textOf(host.port_name))) return kInvalidPortName;
  if (host.hostflag == 0) return kInvalidArgument;
  return WWNHGInformationConverter::WWNNameCheck(textOf(host.wname));
}

}  // namespace

ConverterPtr WWNInformationConverter::create(WWNInformation& security) {
  return readerOf(security, kLunSecurityOption, &WWNInformation::lun_security_opt);
}

ConverterPtr WWNInformationConverter::createWriter(const WWNInformation& security) {
  return std::make_unique<PermissionWriter>(security);
}

ConverterPtr WWNHGInformationConverter::create(WWNHGInformation& hosts) {
  return readerOf(hosts, kLunManagementOption, &WWNHGInformation::lun_manage);
}

ConverterPtr WWNHGInformationConverter::createWriter(const WWNHGInformation& hosts) {
  return makePageWriter<Layout>(kWwnSecurityPage, [&hosts](Layout page) {
    for (HostPort port : kHostPorts) {
      if (Result rc = putPort(page, port, port.in(hosts))) return rc;
    }
    return kSuccess;
  });
}

Result WWNHGInformationConverter::WWNNameCheck(std::string_view nickname) {
  return nickname.empty() ? kSuccess : HostGroupConverter::checkHGName(nickname);
}

Result checkWWNHGInfoParam(const WWNHGInformation* hosts) {
  if (!hosts) return kInvalidArgument;
  for (HostPort port : kHostPorts) {
    const WWNHGPortInfo& record = port.in(*hosts);
    if (!isHostCount(record.wwn_count)) return kInvalidArgument;
    for (int slot = 0; slot < record.wwn_count; ++slot) {
      if (Result rc = checkHost(record.wwn[slot])) return rc;
    }
  }
  return kSuccess;
}

}  // namespace qelm
