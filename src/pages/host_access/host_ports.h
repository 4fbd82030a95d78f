// Page 0x38: the target mapping and, on a KX220, the fibre-channel ports with their adapters.
#pragma once

#include "pages/host_access/fibre_ports.h"
#include "pages/host_access/target_mapping.h"

namespace qelm {
namespace codec {

// Two bytes that cross as "2A/10". A malformed text writes neither.
struct HexPair {
  void get(Bytes body, int at, std::span<char> out) const { copyText(out, get(body, at)); }
  std::string get(Bytes body, int at) const {
    return toHexDump(body, at, 2) + '/' + toHexDump(body, at + 1, 2);
  }

  Result set(Bytes body, int at, TextArgument text) const {
    const int first = toHex(text, 2);
    if (first < 0 || !text.substr(2).starts_with('/')) return kInvalidArgument;
    const int second = toHex(text.substr(3), 2);
    if (second < 0) return kInvalidArgument;
    body.setShort(at, first << 8 | second);
    return kSuccess;
  }
};

}  // namespace codec

constexpr Field<codec::HexPair> hexPair(int offset) { return {offset, {}}; }

struct ModeParam38 : FibrePortAreas<0, TargetMappingArea<0>> {
  PageShape getShape() const {
    if (getKXType() == kKX220 && getMicro()[3] == '0') return {.size = 8200};
    return {.size = getKXType() == kKX330 ? 4112 : 32736};
  }

  // The two shorter forms of the page end with the target mapping.
  bool hasFibreAreas() const {
    constexpr int kEndOfBitmaps = 23304;
    return getBody().getLength() > kEndOfBitmaps;
  }

  // The adapter's firmware, by controller and port.
  // clang-format off
  RW(getSFCFirmwareBIURevision,                  setSFCFirmwareBIURevision,                  hex(8200, 8).per(128, 32))
  RW(getSFCFirmwareSequenceManagerRevision,      setSFCFirmwareSequenceManagerRevision,      hex(8204, 8).per(128, 32))
  RW(getSFCFirmwareOperationalFirmwareRevision,  setSFCFirmwareOperationalFirmwareRevision,  hex(8208, 8).per(128, 32))
  RW(getSFCFirmwareEndec,                        setSFCFirmwareEndec,                        hex(8212, 8).per(128, 32))
  RW(getSFCFirmwareFCPH,                         setSFCFirmwareFCPH,                         hexPair(8216).per(128, 32))
  RW(getSFCFirmwarePOST,                         setSFCFirmwarePOST,                         hex(8220, 8).per(128, 32))
  // clang-format on
};

inline constexpr ModePageFactory createModeParam38 = makePage<ModeParam2, ModeParam38>;

}  // namespace qelm
