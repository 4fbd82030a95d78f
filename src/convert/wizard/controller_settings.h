// The wizard's settings for one controller: its options, its LAN port and its host ports.
#pragma once

#include "convert/settings/lan_addresses.h"
#include "convert/settings/sync_rates.h"
#include "convert/wizard/wizard_pages.h"

namespace qelm::wizard {

template <Model M>
void readControllerOption(const WizardPages<M>& pages, int ctl, WZControllerOption& option) {
  const auto& page = pages.controller(ctl);
  fillRecord(option);
  option.error_out_mode = page.getErrorOutput() | page.getErrorOutputForm();
  option.write_verify_mode = page.getWriteVerify();
  if constexpr (M != kKX440) {
    option.id_mode = page.getNameMode();
    page.getControllerNameFront(option.id_front);
    page.getControllerNameRear(option.id_rear);
  }
}

template <Model M>
void writeControllerOption(const WizardPages<M>& pages, int ctl, const WZControllerOption& option) {
  const auto& page = pages.controller(ctl);
  page.setErrorOutput(option.error_out_mode);
  page.setErrorOutputForm(option.error_out_mode);
  page.setWriteVerify(option.write_verify_mode);
  if constexpr (M != kKX440) {
    page.setNameMode(option.id_mode);
    page.setControllerNameFront(option.id_front);
  }
}

template <Model M>
void readLanConfig(const WizardPages<M>& pages, int ctl, WZLanConfig& lan) {
  const auto& page = pages.controller(ctl);
  lan.lan_connect = static_cast<uint8_t>(page.getLanConnect());
  lan.dhcp_mode = static_cast<uint8_t>(page.getDHCP());
  copyText(lan.ip_address, addressToDotNotation(page.getLanIPAddress()));
  copyText(lan.subnet, addressToDotNotation(page.getSubnetMask()));
  copyText(lan.gateway, addressToDotNotation(page.getDefaultGateway()));
  page.getEthernetAddress(lan.ether);
}

template <Model M>
Result writeLanConfig(const WizardPages<M>& pages, int ctl, const WZLanConfig& lan) {
  const auto& page = pages.controller(ctl);
  if (M != kKX440) page.setLanConnect(lan.lan_connect);
  page.setDHCP(lan.dhcp_mode);
  return writeAddresses(page, lan);
}

// The rest is for the KX220 and KX330 alone.

template <Model M>
void readPortType(const WizardPages<M>& pages, int ctl, WZPortType& type) {
  const auto& page = pages.controller(ctl);
  fillRecord(type);
  if constexpr (M == kKX220) {
    type.port_type = pages.system.getPortType();
    for (const auto [i, port] : pages.ports) {
      type.port_mode[i] = page.getPortResetMode(port);
      type.port_option[i] = {page.getMultpPFSPCOptionCommon(port),
                             page.getMultpPFSPCOptionSCSI(port),
                             page.getMultpPFSPCOptionFibre(port)};
    }
  } else {
    for (const auto [i, port] : pages.ports) {
      type.port_option[i].common = static_cast<int>(page.getPortOption3(port));
    }
  }
}

template <Model M>
void writePortType(const WizardPages<M>& pages, int ctl, const WZPortType& type) {
  const auto& page = pages.controller(ctl);
  if constexpr (M == kKX220) {
    pages.system.setPortType(type.port_type);  // one bit for both controllers: the last one wins
    for (const auto [i, port] : pages.ports) {
      page.setPortResetMode(port, type.port_mode[i]);
      page.setMultpPFSPCOptionCommon(port, type.port_option[i].common);
      page.setMultpPFSPCOptionSCSI(port, type.port_option[i].scsi);
      page.setMultpPFSPCOptionFibre(port, type.port_option[i].fibre);
    }
  } else {
    for (const auto [i, port] : pages.ports) page.setPortOption3(port, type.port_option[i].common);
  }
}

// All ports are given the same mode, so it is read from one that every cabinet has.
template <Model M>
void readRomResponse(const WizardPages<M>& pages, int ctl, WZRomResponse& response) {
  const auto& page = pages.controller(ctl);
  fillRecord(response);
  response.mode = page.getPortConfigMode(M == kKX220 ? 2 : 0);
  for (const auto [i, port] : pages.ports) {
    response.port_save_data[i] = page.getPortConfigSaveData(port);
  }
}

template <Model M>
void writeRomResponse(const WizardPages<M>& pages, int ctl, const WZRomResponse& response) {
  const auto& page = pages.controller(ctl);
  for (const auto [i, port] : pages.ports) {
    page.setPortConfigMode(port, response.mode);
    page.setPortConfigSaveData(port, response.port_save_data[i]);
  }
}

template <Model M>
void readSyncControl(const WizardPages<M>& pages, int ctl, WZSyncControl& sync) {
  const auto& page = pages.controller(ctl);
  fillRecord(sync);
  for (const auto [i, port] : pages.ports) {
    const int board = page.getSPCIFBoard(port);
    sync.port_val[i].board_type = static_cast<uint8_t>(board);
    if (board == 0 || !page.getManualRate(port)) continue;

    const int rate = page.getPortRate(port, board);
    const bool known = SyncRates::isRatedBoard(board);
    sync.port_val[i].rate = static_cast<uint8_t>(known ? kPeriodFactors.fold(board, rate) : rate);
  }
}

// The board is the one that the array reports, whatever the record says.
template <Model M>
Result writeSyncControl(const WizardPages<M>& pages, int ctl, const WZSyncControl& sync) {
  const auto& page = pages.controller(ctl);
  for (const WizardPort& port : pages.ports) {
    const int board = page.getSPCIFBoard(port.page);
    if (board == 0) continue;
    if (!SyncRates::isRatedBoard(board)) return kProtocolError;

    const int rate = sync.port_val[port.record].rate;
    page.setManualRate(port.page, rate != 0);
    if (rate == 0) continue;
    kPeriodFactors.fill(
        M, board, rate, [&](int type) { return page.getPortRate(port.page, type); },
        [&](int type, int value) { page.setPortRate(port.page, type, value); });
  }
  return kSuccess;
}

}  // namespace qelm::wizard
