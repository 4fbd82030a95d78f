// Sub-page 0x03, and 0x09 in the same layout: what the set-up wizard sets for the whole array.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

template <int L>
struct WizardSystemPage : PageView {
  static constexpr int size = by<L>(532, 528, 528);
  static constexpr SumArea sumArea{
      .start = 8, .length = by<L>(520, 512, 512), .offset = by<L>(528, 520, 520)};
  static constexpr auto kRowLastLBA = u32(24).per(4);

  // The bits of the enhanced options that are in use. Their getters give the others too.
  static constexpr int kEOptionBits = 0xFF40;
  static constexpr int kEOption2Bits = 0xFE00;
  static constexpr int kEOption2FibreBits = 0x80;

  enum Pairing { kDualActive = 0, kHotStandby = 2 };

  // clang-format off
  //                                                       KX220                    KX330                    KX440
  WO(setFDBackup,                                    by<L>(u8(7).mask(0x80),        u8(7).mask(0x80),        none))
  WO(setCheckOnly,                                         u8(7).bit(6))
  RO(getProcessMode,                                       u8(12).per(1))
  RW(getDualActiveConfig,   setDualActiveConfig,     by<L>(u8(277),                 u8(17),                  u8(17)))
  RW(getShutdownDelayTime,  setShutdownDelayTime,    by<L>(none,                    u8(18),                  u8(18)))

  // How the controllers start. The default controllers are one bit per port.
  RW(getDualMode,           setDualMode,             by<L>(u8(10).bit(7),           none,                    none))
  RW(getSingleMode,         setSingleMode,           by<L>(none,                    u8(12).bit(6),           u8(12).bit(6)))
  RW(getPairing,            setPairing,                    u8(10).bits(6, 5))
  RW(getActiveTakeOver,     setActiveTakeOver,       by<L>(u8(276).bit(7),          u8(12).bit(4),           u8(12).bit(4)))
  RW(getStandbyTakeOver,    setStandbyTakeOver,      by<L>(u8(10).bit(4),           u8(12).bit(4),           u8(12).bit(4)))
  RW(getDataShare,          setDataShare,                  u8(10).bit(3))
  RW(getDefaultControllers, setDefaultControllers,   by<L>(u8(277),                 u8(17),                  u8(17)).bits(7, 4).clearsRest())
  RW(getNoSpare,            setNoSpare,              by<L>(u8(9).bit(1),            none,                    none))
  RW(getTwoSpares,          setTwoSpares,            by<L>(u8(268).bit(7),          none,                    none))

  // Operating modes.
  RW(getCacheMode,          setCacheMode,            by<L>(u8(11).mask(0x0C),       u8(11).mask(0x0C),       none))
  RW(getLUSizeReport,       setLUSizeReport,               u8(11).mask(0x01))
  RW(getResetMode,          setResetMode,            by<L>(u8(12).mask(0x40),       none,                    none))
  RW(getSCSI3,              setSCSI3,                by<L>(none,                    u8(12).bit(3),           none))
  RW(getLinkSeparation,     setLinkSeparation,       by<L>(none,                    u8(12).mask(0x04),       none))
  RW(getStriping,           setStriping,                   u8(13).mask(0x0F))
  RW(getBuzzer,             setBuzzer,               by<L>(u8(14).mask(0x80),       u8(14).mask(0x80),       none))
  RW(getCommandQueuing,     setCommandQueuing,             u8(14).mask(0x08))
  RW(getFailureMode,        setFailureMode,                u8(15).mask(0x80))
  RW(getPortType,           setPortType,             by<L>(u8(272).mask(0x80),      none,                    none))

  // What the array calls itself.
  RO(getSerialNo,                                    by<L>(text(136, 5),            text(104, 5),            text(104, 9)))
  WO(setSerialNo,                                    by<L>(text(136, 5),            text(104, 5),            none))
  RW(getVendorType,         setVendorType,           by<L>(text(72, 9),             text(40, 9),             text(40, 9)))
  RW(getSCSIProductType,    setSCSIProductType,      by<L>(text(88, 17),            text(56, 17),            none))
  RW(getFibreProductType,   setFibreProductType,     by<L>(text(104, 17),           text(72, 17),            text(72, 17)))
  RW(getROMVersion,         setROMVersion,           by<L>(text(56, 3),             text(24, 3),             text(24, 3)))
  RW(getRAMVersion,         setRAMVersion,           by<L>(text(58, 3),             text(26, 3),             text(26, 3)))
  RW(getWebTitle,           setWebTitle,             by<L>(none,                    text(232, 33),           text(232, 33)))

  // By byte: 0 the common options, 1 those of SCSI and fibre.
  RO(getOption,                                      by<L>(u8(66),                  u8(28),                  u8(28)).per(1))
  RW(getOptionCommon,       setOptionCommon,         by<L>(u8(66),                  u8(28),                  u8(28)).mask(0xF8))
  RW(getOptionSCSI,         setOptionSCSI,           by<L>(u8(67).mask(0xC0),       none,                    none))
  RW(getOptionFibre,        setOptionFibre,          by<L>(u8(67).mask(0x08),       none,                    none))

  // By byte: 2 SCSI, 3 fibre. No bit of the SCSI bytes can be set.
  RO(getEnhancedOption,                              by<L>(u8(60),                  u8(30),                  u8(30)).per(1))
  RW(getEOptionCommon,      setEOptionCommon,        by<L>(u16(60),                 u16(30),                 u16(30)).writes(kEOptionBits))
  WO(setEOptionSCSI,                                 by<L>(u8(62),                  u8(32),                  u8(32)).writes(0))
  RW(getEOptionFibre,       setEOptionFibre,         by<L>(u8(63),                  u8(33),                  u8(33)).mask(0xC0))
  RW(getEOption2Common,     setEOption2Common,       by<L>(none,                    u16(34),                 u16(34)).writes(kEOption2Bits))
  RW(getEOption2SCSI,       setEOption2SCSI,         by<L>(none,                    u8(36).writes(0),        u8(36).writes(0)))
  RW(getEOption2Fibre,      setEOption2Fibre,        by<L>(none,                    u8(37),                  u8(37)).writes(kEOption2FibreBits))

  // The drives' capacity, by row.
  RO(getRowLastLBA,                                  by<L>(kRowLastLBA,             none,                    none))
  RW(getSpareLastLBA,       setSpareLastLBA,         by<L>(u32(48),                 none,                    none))

  // The later models keep their clock on a sub-page of its own.
  WO(setClockRequest,                                by<L>(u8(7).bit(4),            none,                    none))
  RW(getRTCYear,            setRTCYear,              by<L>(bcd(520),                none,                    none))
  RW(getRTCMonth,           setRTCMonth,             by<L>(bcd(521),                none,                    none))
  RW(getRTCDay,             setRTCDay,               by<L>(bcd(522),                none,                    none))
  RW(getRTCHour,            setRTCHour,              by<L>(bcd(523),                none,                    none))
  RW(getRTCMinute,          setRTCMinute,            by<L>(bcd(524),                none,                    none))
  RW(getRTCSecond,          setRTCSecond,            by<L>(bcd(525),                none,                    none))
  // clang-format on

  // The parameter bytes follow one another from byte 8, but for five that each model has moved.
  int getConfigParameter(int index) const {
    switch (index) {
      case 5: return getBody().get(by<L>(268, 13, 13));
      case 6: return getBody().get(by<L>(272, 14, 14));
      case 7: return getBody().get(by<L>(276, 15, 15));
      case 8: return getBody().get(by<L>(16, 12, 12));
      case 9: return getBody().get(by<L>(17, 17, 19));
      default: return u8(8).per(1).get(getBody(), index);
    }
  }

  // The KX220's host connection mode, whose five bits lie scattered.
  int getConnectionMode() const requires(L == 0) {
    int mode = 0;
    for (size_t bit = 0; bit < kConnectionModeBits.size(); ++bit) {
      mode |= kConnectionModeBits[bit].get(getBody()) << bit;
    }
    return mode;
  }
  void setConnectionMode(int mode) const requires(L == 0) {
    for (size_t bit = 0; bit < kConnectionModeBits.size(); ++bit) {
      kConnectionModeBits[bit].set(getBody(), mode >> bit & 1);
    }
  }

  // Row 0 is never written.
  int setRowLastLBA(int row, uint32_t lba) const requires(L == 0) {
    return row == 0 ? 0 : kRowLastLBA.set(getBody(), row, lba);
  }

 private:
  static constexpr std::array kConnectionModeBits{u8(10).bit(2), u8(11).bit(1), u8(11).bit(6),
                                                  u8(11).bit(7), u8(10).bit(1)};
};

using ModeParam3E03 = WizardSystemPage<0>;
using ModeParam3E03KX330 = WizardSystemPage<1>;
using ModeParam3E03KX440 = WizardSystemPage<2>;

inline constexpr ModePageFactory createModeParam3E03 =
    makePage<ModeParam2, ModeParam3E03, ModeParam3E03KX330, ModeParam3E03KX440>;

}  // namespace qelm
