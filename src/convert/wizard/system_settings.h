// The wizard's settings for the whole array: drives, options, operating modes and inquiry data.
#pragma once

#include "convert/wizard/wizard_pages.h"

namespace qelm::wizard {

inline void readDriveCapacity(const ModeParam3E03& page, WZDriveCapacity& capacity) {
  for (int row = 0; row < QELM_WZ_DRIVE_ROWS; ++row) capacity.row[row] = page.getRowLastLBA(row);
  capacity.spare = page.getSpareLastLBA();
}

inline void writeDriveCapacity(const ModeParam3E03& page, const WZDriveCapacity& capacity) {
  for (int row = 1; row < QELM_WZ_DRIVE_ROWS; ++row) page.setRowLastLBA(row, capacity.row[row]);
  page.setSpareLastLBA(capacity.spare);
}

// All three sets of options. No bit of the enhanced sets' SCSI words is in use.
template <Model M>
void readOptions(const WizardPages<M>& pages, WizardParam& param) {
  const auto& page = pages.system;
  param.option = {page.getOptionCommon(), 0, 0};
  param.e_option = {page.getEOptionCommon() & page.kEOptionBits, 0, page.getEOptionFibre()};
  if constexpr (M == kKX220) {
    param.option.scsi = page.getOptionSCSI();
    param.option.fibre = page.getOptionFibre();
  } else {
    param.e_option2 = {page.getEOption2Common() & page.kEOption2Bits, 0,
                       page.getEOption2Fibre() & page.kEOption2FibreBits};
  }
}

template <Model M>
void writeOptions(const WizardPages<M>& pages, const WizardParam& param) {
  const auto& page = pages.system;
  page.setOptionCommon(param.option.common);
  page.setEOptionCommon(param.e_option.common);
  page.setEOptionSCSI(param.e_option.scsi);
  page.setEOptionFibre(param.e_option.fibre);
  if constexpr (M == kKX220) {
    page.setOptionSCSI(param.option.scsi);
    page.setOptionFibre(param.option.fibre);
  } else {
    page.setEOption2Common(param.e_option2.common);
    page.setEOption2SCSI(param.e_option2.scsi);
    page.setEOption2Fibre(param.e_option2.fibre);
  }
}

template <Model M>
void readModeParam(const WizardPages<M>& pages, WZModeParam& modes) {
  const auto& page = pages.system;
  fillRecord(modes);
  modes.striping = page.getStriping();
  modes.lu_size_report = page.getLUSizeReport();
  modes.failures = page.getFailureMode();
  if constexpr (M != kKX440) modes.buzzer = page.getBuzzer();
  if constexpr (M == kKX220) modes.reset = page.getResetMode();
}

template <Model M>
void writeModeParam(const WizardPages<M>& pages, const WZModeParam& modes) {
  const auto& page = pages.system;
  page.setFailureMode(modes.failures);
  if constexpr (M != kKX440) {
    page.setStriping(modes.striping);
    page.setLUSizeReport(modes.lu_size_report);
    page.setBuzzer(modes.buzzer);
  }
  if constexpr (M == kKX220) page.setResetMode(modes.reset);
}

// With this revision the KX330 took a web title and link separation, and moved the ANSI version
// from the controllers' pages to the system's.
inline constexpr Revision kKX330WithWebTitle{"0503"};
inline constexpr int kSCSI3 = 0x20;

template <Model M>
int readAnsiVersion(const WizardPages<M>& pages) {
  if constexpr (M == kKX330) {
    if (pages.isAtLeast(kKX330WithWebTitle)) return pages.system.getSCSI3() ? kSCSI3 : 0;
  }
  return pages.controller(0).getAnsiVersion();
}

template <Model M>
void writeAnsiVersion(const WizardPages<M>& pages, int version) {
  if constexpr (M == kKX330) {
    if (pages.isAtLeast(kKX330WithWebTitle)) {
      pages.system.setSCSI3((version & kSCSI3) != 0);
      return;
    }
  }
  for (const auto& page : pages.controllers) page.setAnsiVersion(version);
}

template <Model M>
void readInquiry(const WizardPages<M>& pages, WZInquiry& inquiry) {
  const auto& page = pages.system;
  fillRecord(inquiry);
  inquiry.command_que = page.getCommandQueuing();
  page.getVendorType(inquiry.vendor);
  page.getROMVersion(inquiry.rom_micro);
  page.getRAMVersion(inquiry.ram_micro);

  if (M == kKX440 || page.isFibreMode()) page.getFibreProductType(inquiry.product);
  if constexpr (M != kKX440) {
    if (!page.isFibreMode()) page.getSCSIProductType(inquiry.product);
    inquiry.ansi_version = readAnsiVersion(pages);
    inquiry.cache_mode = page.getCacheMode();
  }
  if constexpr (M != kKX220) page.getWebTitle(inquiry.web_title);
  if constexpr (M == kKX330) inquiry.link_separation = page.getLinkSeparation();
}

template <Model M>
void writeInquiry(const WizardPages<M>& pages, const WZInquiry& inquiry) {
  const auto& page = pages.system;
  page.setCommandQueuing(inquiry.command_que);
  page.setVendorType(inquiry.vendor);
  page.setROMVersion(inquiry.rom_micro);
  page.setRAMVersion(inquiry.ram_micro);

  if (M == kKX440 || page.isFibreMode()) page.setFibreProductType(inquiry.product);
  if constexpr (M == kKX440) {
    page.setWebTitle(inquiry.web_title);
  } else {
    if (!page.isFibreMode()) page.setSCSIProductType(inquiry.product);
    writeAnsiVersion(pages, inquiry.ansi_version);
    page.setCacheMode(inquiry.cache_mode);
  }
  if constexpr (M == kKX330) {
    if (!pages.isAtLeast(kKX330WithWebTitle)) return;
    page.setWebTitle(inquiry.web_title);
    page.setLinkSeparation(inquiry.link_separation);
  }
}

}  // namespace qelm::wizard
