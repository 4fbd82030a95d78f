// Page 0x3B, one per controller: prefetch, error thresholds, target IDs, the LAN interface and
// the synchronous transfer rates of the SCSI ports.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

class ModeParam3B : public PageView {
  // The offsets that differ by model.
  struct Places {
    int fdBackup;
    int targets;
    int portStride;
    int lan;
  };
  Places places() const {
    return getKXType() == kKX110 ? Places{79, 60, 0, 98} : Places{54, 55, 38, 207};
  }

 public:
  static constexpr int size = 240;

  // clang-format off
  RW(getStaging0,             setStaging0,             u16(12))
  RW(getStaging1,             setStaging1,             u16(14))
  RW(getStaging5,             setStaging5,             u16(16))
  RW(getNext,                 setNext,                 u8(20))
  RW(getHeadSize,             setHeadSize,             u8(21))

  RW(getMechanicalRecover,    setMechanicalRecover,    u16(26))
  RW(getMechanicalUnrecover,  setMechanicalUnrecover,  u16(28))
  RW(getMediaRecover,         setMediaRecover,         u16(30))
  RW(getMediaUnrecover,       setMediaUnrecover,       u16(32))
  RW(getReadWriteRecover,     setReadWriteRecover,     u16(34))
  RW(getReadWriteUnrecover,   setReadWriteUnrecover,   u16(36))
  RW(getDriveRecover,         setDriveRecover,         u16(38))
  RW(getDriveUnrecover,       setDriveUnrecover,       u16(40))
  RW(getHardwareRecover,      setHardwareRecover,      u16(42))
  RW(getHardwareUnrecover,    setHardwareUnrecover,    u16(44))
  RW(getSCSIRecover,          setSCSIRecover,          u16(46))
  RW(getSCSIUnrecover,        setSCSIUnrecover,        u16(48))
  RW(getCorrectableError,     setCorrectableError,     u16(50))
  RW(getUncorrectableError,   setUncorrectableError,   u16(52))

  WO(setFDBackup,                                      u8(places().fdBackup).mask(0x80))

  // By port and set (0 in effect, 1 reserved). The "target bitmap" is, by target ID, the logical
  // unit that answers in multi mode.
  RW(getMultiMode,            setMultiMode,            u8(places().targets).bit(0).per(places().portStride, 19))
  RW(getTIDBitmap,            setTIDBitmap,            u16(places().targets + 1).per(places().portStride, 19))
  RW(getTargetBitmap,         setTargetBitmap,         u8(places().targets + 3).per(places().portStride, 19, 1))

  // By port: 1 to 3 are the board types that have a synchronous rate.
  RO(getPortIFBoard,                                   nibbles(226))
  // clang-format on

  int getSyncControl(int port, int board) const { return syncRate(port, board).get(getBody()); }
  int setSyncControl(int port, int board, int rate) const {
    return syncRate(port, board).set(getBody(), rate);
  }

  int getSyncControlManualSet(int port) const { return flags(234).get(getBody(), 7 - port); }
  int setSyncControlManualSet(int port, int on) const {
    return flags(234).set(getBody(), 7 - port, on & 1);
  }

  // Of the three, only the IP address is emptied where the microcode has none.
  void getIPAddress(std::span<char> out) const {
    if (!hasAddresses()) copyText(out, "");
    getLANText(dotted(places().lan), out);
  }
  void getSubNetmask(std::span<char> out) const { getLANText(dotted(places().lan + 4), out); }
  void getDefaultGateway(std::span<char> out) const { getLANText(dotted(places().lan + 8), out); }
  void getEthernetAddress(std::span<char> out) const { getLANText(mac(places().lan + 12), out); }

  // -1 for a text that is no address.
  int setIPAddress(codec::TextArgument text) const { return setAddress(places().lan, text); }
  int setSubNetmask(codec::TextArgument text) const { return setAddress(places().lan + 4, text); }
  int setDefaultGateway(codec::TextArgument text) const {
    return setAddress(places().lan + 8, text);
  }

  int getLANConnect() const { return hasLANFlags() ? kLANConnect.get(getBody()) : 1; }
  int setLANConnect(int on) const { return hasLANFlags() ? kLANConnect.set(getBody(), on) : 0; }
  int getDHCP() const { return hasLANFlags() ? kDHCP.get(getBody()) : 0; }
  int setDHCP(int inPlace) const { return hasLANFlags() ? kDHCP.set(getBody(), inPlace) : 0; }

 private:
  static constexpr auto kLANConnect = u8(225).bit(0);
  static constexpr auto kDHCP = u8(225).mask(0x02);

  // The KX110's microcode gained the addresses with "0307/P", and never had the flags.
  bool hasLANFlags() const { return revisionChar(1) >= '4'; }
  bool hasAddresses() const {
    const signed char version = revisionChar(3);
    return hasLANFlags() || version >= '8' || (version == '7' && revisionChar(5) >= 'P');
  }
  signed char revisionChar(size_t index) const {
    return static_cast<signed char>(getMicro()[index]);
  }

  template <class Codec>
  void getLANText(Field<Codec> field, std::span<char> out) const {
    if (hasAddresses()) field.get(getBody(), out);
  }
  int setAddress(int offset, codec::TextArgument text) const {
    return hasAddresses() ? dotted(offset).set(getBody(), text) : 0;
  }

  // Two ports a byte, the even one in the high half.
  static constexpr Field<codec::Number<1>> syncRate(int port, int board) {
    const auto both = u8(228 + 2 * (board - 1) + port / 2);
    return port % 2 == 0 ? both.bits(7, 4) : both.bits(3, 0);
  }
};

inline constexpr ModePageFactory createModeParam3B = makePage<ModeParam, ModeParam3B>;

}  // namespace qelm
