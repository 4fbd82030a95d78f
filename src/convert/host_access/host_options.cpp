#include "convert/host_access/host_options.h"

#include "convert/one_way.h"
#include "core/memory.h"
#include "pages/settings/port_options.h"

namespace qelm {
namespace {

static_assert(sizeof(HGOption) == 8212 && sizeof(PortOption) == 32);

using Layout = ModeParam3E18KX440;

HGOptionInfo getOptions(const Layout& page, HostGroupId id) {
  const auto [ctl, port, group] = id;
  return {.option = static_cast<int>(page.getPortOption1(ctl, port, group)),
          .option2 = {static_cast<int>(page.getPortOption2(ctl, port, group, 0)),
                      static_cast<int>(page.getPortOption2(ctl, port, group, 1))},
          .option3 = static_cast<int>(page.getPortOption3(ctl, port, group))};
}

void putOptions(const Layout& page, HostGroupId id, const HGOptionInfo& options) {
  const auto [ctl, port, group] = id;
  page.setPortOption1(ctl, port, group, options.option);
  page.setPortOption2(ctl, port, group, static_cast<uint32_t>(options.option2[0]),
                      static_cast<uint32_t>(options.option2[1]));
  page.setPortOption3(ctl, port, group, options.option3);
}

bool hasCommonOption(const Layout& page) {
  return page.getMicro().isAtLeast(kPortCommonOptionSince);
}

}  // namespace

ConverterPtr HostGroupOptionConverter::create(HGOption& options) {
  return makePageAndOptionsReader<Layout>(
      kPortOptionPage, [&options](Layout page, ModeParam3E01 features) {
        fillRecord(options);
        options.HostGroupValid = features.getOptionAvailable(kLunManagementOption);
        for (HostPort port : kHostPorts) {
          port.in(options).security = port.isSecured(page.getSecurity());
        }
        for (HostGroupId id : kHostGroups) id.in(options) = getOptions(page, id);
        return kSuccess;
      });
}

ConverterPtr HostGroupOptionConverter::createWriter(const HGOption& options) {
  return makePageWriter<Layout>(kPortOptionPage, [&options](Layout page) {
    for (HostGroupId id : kHostGroups) putOptions(page, id, id.in(options));
    return kSuccess;
  });
}

ConverterPtr HGOptionConverter::create(HostGroupId id, HGOptionInfo& options) {
  return makePageReader<Layout>(kPortOptionPage, [id, &options](Layout page) {
    fillRecord(options);
    if (!id.isUsable(page.getSecurity())) return kHostGroupSecurityOff;
    options = getOptions(page, id);
    return kSuccess;
  });
}

ConverterPtr HGOptionConverter::createWriter(HostGroupId id, const HGOptionInfo& options) {
  return makePageWriter<Layout>(kPortOptionPage, [id, &options](Layout page) {
    if (!id.isUsable(page.getSecurity())) return kHostGroupSecurityOff;
    putOptions(page, id, options);
    return kSuccess;
  });
}

ConverterPtr PortOptionConverter::create(PortOption& options) {
  return makePageReader<Layout>(kPortOptionPage, [&options](Layout page) {
    fillRecord(options);
    for (const auto [ctl, port] : kHostPorts) {
      options.ctl[ctl].lip_mode[port] = page.getLipMode(ctl, port);
      if (!hasCommonOption(page)) continue;
      options.ctl[ctl].port_common_opt[port] =
          static_cast<int>(page.getPortCommonOption(ctl, port));
    }
    return kSuccess;
  });
}

ConverterPtr PortOptionConverter::createWriter(const PortOption& options) {
  return makePageWriter<Layout>(kPortOptionPage, [&options](Layout page) {
    for (const auto [ctl, port] : kHostPorts) {
      page.setLipMode(ctl, port, options.ctl[ctl].lip_mode[port]);
      if (!hasCommonOption(page)) continue;
      page.setPortCommonOption(ctl, port, options.ctl[ctl].port_common_opt[port]);
    }
    return kSuccess;
  });
}

}  // namespace qelm
