#include "convert/settings/lan.h"

#include "convert/one_way.h"
#include "convert/settings/lan_addresses.h"
#include "core/memory.h"
#include "pages/settings/system.h"

namespace qelm {

ConverterPtr LANInformationConverter::create(LANInformation& record) {
  return makePageReader<ModeParam3B>(kSystemPage, [&](const ModeParam3B& page) {
    if (page.getKXType() == kKX440) {
      fillRecord(record);
    } else {
      record.lan_connect = static_cast<unsigned char>(page.getLANConnect());
    }
    page.getIPAddress(record.ip_address);
    page.getSubNetmask(record.subnet);
    page.getDefaultGateway(record.gateway);
    page.getEthernetAddress(record.ether);
    record.dhcp = static_cast<unsigned char>(page.getDHCP());
  });
}

ConverterPtr LANInformationConverter::createWriter(const LANInformation& record, bool fdBackup) {
  return makePageWriter<ModeParam3B>(kSystemPage, [&record, fdBackup](const ModeParam3B& page) {
    if (Result rc = writeAddresses(page, record)) return rc;
    page.setDHCP(record.dhcp);
    if (page.getKXType() != kKX440) {
      page.setLANConnect(record.lan_connect);
      page.setFDBackup(fdBackup ? kFDBackup : 0);
    }
    return kSuccess;
  });
}

}  // namespace qelm
