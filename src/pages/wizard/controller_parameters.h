// Sub-pages 0x04 and 0x05, and 0x0A and 0x0B in the same layout: what the set-up wizard sets for
// one controller. A block per host port comes first (four on a KX220, two on a KX330, none on a
// KX440), then the controller's own settings.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"
#include "pages/settings/hp_support.h"

namespace qelm {

template <int L>
struct WizardControllerPage : PageView {
  static constexpr int size = by<L>(4548, 4548, 544);
  static constexpr SumArea sumArea{
      .start = 8, .length = by<L>(4536, 4536, 520), .offset = by<L>(4544, 4544, 528)};
  static constexpr int kPortBlock = 1056;
  static constexpr int kPortOption2Bits = 0xBFFE;  // those in use; the getter gives the others too

  // clang-format off
  //                                                                KX220                    KX330                    KX440
  WO(setFDBackup,                                             by<L>(u8(7).mask(0x80),        u8(7).mask(0x80),        none))
  WO(setCheckOnly,                                                  u8(7).bit(6))
  RO(getConfig,                                                     u8(8))

  // The controller's mode bits. Two of them make up the mode of its error output.
  RW(getLanConnect,              setLanConnect,                     u8(8).mask(0x80))
  RW(getMappingMode,             setMappingMode,              by<L>(u8(8).bit(6),            u8(8).bit(6),            none))
  RW(getAnsiVersion,             setAnsiVersion,              by<L>(u8(8).mask(0x20),        u8(8).mask(0x20),        none))
  RW(getErrorOutput,             setErrorOutput,                    u8(8).mask(0x08))
  RW(getWriteVerify,             setWriteVerify,                    u8(9).mask(0x20))
  RW(getErrorOutputForm,         setErrorOutputForm,                u8(10).mask(0x10))
  RW(getNameMode,                setNameMode,                 by<L>(u8(10).mask(0x01),       u8(10).mask(0x01),       none))
  RW(getDHCP,                    setDHCP,                     by<L>(u8(4280),                u8(11),                  u8(11)).mask(0x80))

  // By port.
  RO(getPortConfig,                                           by<L>(u8(24),                  u8(24),                  none).per(kPortBlock))
  RW(getMultiMode,               setMultiMode,                by<L>(u8(24).bit(7),           u8(24).bit(7),           none).per(kPortBlock))
  RW(getPortConfigSaveData,      setPortConfigSaveData,       by<L>(u8(24).mask(0x60),       u8(24).mask(0x60),       none).per(kPortBlock))
  RW(getPortConfigMode,          setPortConfigMode,           by<L>(u8(24).mask(0x10),       u8(24).mask(0x10),       none).per(kPortBlock))
  RW(getManualRate,              setManualRate,               by<L>(u8(24).bit(3),           u8(24).bit(3),           none).per(kPortBlock))
  RW(getPortOption1,             setPortOption1,              by<L>(none,                    u8(28).mask(0xF8),       none).per(kPortBlock))
  RW(getPortOption3,             setPortOption3,              by<L>(none,                    u32(32).writes(0xFE00E000), none).per(kPortBlock))
  RW(getPortResetMode,           setPortResetMode,            by<L>(u8(4284).mask(0x40),     none,                    none).per(1))
  RW(getTIDBitmap,               setTIDBitmap,                by<L>(u16(28),                 u16(36),                 none).per(kPortBlock))

  // By port and byte.
  RO(getPortOption,                                           by<L>(none,                    u8(28),                  none).per(kPortBlock, 1))
  RW(getPortOption2,             setPortOption2,              by<L>(none,                    u16(30),                 none).writes(kPortOption2Bits).per(kPortBlock, 1))
  RW(getPortRateByte,            setPortRateByte,             by<L>(u8(25),                  u8(25),                  none).per(kPortBlock, 1))

  // By port and target ID; the mapping to logical units also by LUN, 0 to 63.
  RW(getLUN,                     setLUN,                      by<L>(u8(40),                  u8(40),                  none).per(kPortBlock, 1))
  RW(getPortTL,                  setPortTL,                   by<L>(u8(56),                  u8(56),                  none).per(kPortBlock, 64, 1))

  RW(getControllerNameFront,     setControllerNameFront,      by<L>(text(4248, 9),           text(2136, 9),           none))
  RO(getControllerNameRear,                                   by<L>(text(4256, 3),           text(2144, 3),           none))
  RW(getLanIPAddress,            setLanIPAddress,             by<L>(u32(4264),               u32(2152),               u32(88)))
  RW(getSubnetMask,              setSubnetMask,               by<L>(u32(4268),               u32(2156),               u32(92)))
  RW(getDefaultGateway,          setDefaultGateway,           by<L>(u32(4272),               u32(2160),               u32(96)))
  RO(getEthernetAddress,                                      by<L>(mac(4536),               mac(4536),               mac(520)))

  // By port. The common and SCSI options have no bit in use: they read as 0 and are left alone.
  RW(getMultpPFSPCOptionCommon,  setMultpPFSPCOptionCommon,   by<L>(u16(4296).mask(0),       none,                    none).per(4))
  RW(getMultpPFSPCOptionSCSI,    setMultpPFSPCOptionSCSI,     by<L>(u8(4298).mask(0),        none,                    none).per(4))
  RW(getMultpPFSPCOptionFibre,   setMultpPFSPCOptionFibre,    by<L>(u8(4299).mask(0xC0),     none,                    none).per(4))
  // clang-format on

  // The mode bytes follow one another from byte 8, but the KX220 keeps the fourth elsewhere.
  int getProcessMode(int index) const {
    return L == 0 && index == 3 ? getBody().get(4280) : u8(8).per(1).get(getBody(), index);
  }

  // The type of a port's interface board, 1 to 3; 0 when it has none.
  int getSPCIFBoard(int port) const requires(L != 2) {
    return nibbles(4542).get(getBody(), L == 0 || port == 0 ? port : 1);
  }

  // A port keeps a transfer rate for each type of board.
  int getPortRate(int port, int boardType) const requires(L != 2) {
    return getPortRateByte(port, rateByteOf(boardType));
  }
  int setPortRate(int port, int boardType, int rate) const requires(L != 2) {
    return setPortRateByte(port, rateByteOf(boardType), rate);
  }

  // The address belongs to the hardware and cannot be set.
  int setEthernetAddress(codec::TextArgument) const requires(L != 2) { return 0; }

  int getHPSupport() const requires(L == 1) { return hasHPSupport(*this); }

 private:
  static constexpr int rateByteOf(int boardType) {
    switch (boardType) {
      case 1: return 1;
      case 3: return 2;
      default: return 0;
    }
  }
};

using ModeParam3E04 = WizardControllerPage<0>;
using ModeParam3E04KX330 = WizardControllerPage<1>;
using ModeParam3E04KX440 = WizardControllerPage<2>;

// Sub-pages 0x29 and 0x2A, and 0x2C and 0x2D: the KX330's page in 128-LU mode. The port blocks have
// no room for LUNs 64 to 127, which are mapped in a second area.
struct ModeParam3E29 : ModeParam3E04KX330 {
  static constexpr int kLunsPerArea = 64;
  static constexpr auto kSecondArea = u8(2168).per(1024, 64, 1);

  int getPortTL(int port, int target, int lun) const {
    if (lun < kLunsPerArea) return ModeParam3E04KX330::getPortTL(port, target, lun);
    return kSecondArea.get(getBody(), port, target, lun - kLunsPerArea);
  }
  int setPortTL(int port, int target, int lun, int lu) const {
    if (lun < kLunsPerArea) return ModeParam3E04KX330::setPortTL(port, target, lun, lu);
    return kSecondArea.set(getBody(), port, target, lun - kLunsPerArea, lu);
  }
};

inline constexpr ModePageFactory createModeParam3E04 =
    makePage<ModeParam2, ModeParam3E04, ModeParam3E04KX330, ModeParam3E04KX440>;
inline constexpr ModePageFactory createModeParam3E29 = makePage<ModeParam2, ModeParam3E29>;

}  // namespace qelm
