// Page 0x3A: the RAID groups, and the requests that define and delete them.
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

template <int L>
struct RaidGroupPage : PageView {
  // KX110 and KX220 have entries of 8 bytes, and a page length of 8 bits.
  bool hasShortEntries() const { return L == 0 && getKXType() < kKX330; }
  int getStride() const { return hasShortEntries() ? 8 : 16; }

  int getRaidNum() const {
    if (!hasShortEntries()) return by<L>(20, 45);
    return getKXType() == kKX110 ? 4 : 6;
  }

  PageShape getShape() const {
    if (!hasShortEntries()) return {.size = by<L>(336, 736)};
    return {.size = 4 + getStride() * getRaidNum(), .shortLength = true};
  }

  // clang-format off
  //                                        before KX440        KX440
  WO(setInit,                               u8(3).bit(7).clearsRest())

  // By group; one of width 0 is not defined. The KX440 calls a port an HDU, and a row a unit.
  WO(setRGSet,                              u8(4).bit(7).per(getStride()))
  WO(setRGDel,                              u8(4).bit(6).per(getStride()))
  WO(setRLUDel,                             u8(4).bit(5).per(getStride()))
  WO(setNoPty,                        by<L>(u8(4).bit(0),       none).per(getStride()))
  RW(getRaidLevel,  setRaidLevel,           u8(5).per(getStride()))
  RW(getStartPort,  setStartPort,           u8(6).per(getStride()))
  RW(getStartHDU,   setStartHDU,      by<L>(none,               u8(6)).per(getStride()))
  RW(getStartRow,   setStartRow,            u8(7).per(getStride()))
  RW(getStartUnit,  setStartUnit,     by<L>(none,               u8(7)).per(getStride()))
  RW(getWidth,      setWidth,               u8(8).per(getStride()))
  RW(getDepth,      setDepth,               u8(9).per(getStride()))
  RO(getMinimumCapa,                  by<L>(none,               u16(10)).per(getStride()))
  RO(getLastLBASet,                   by<L>(u8(11).bits(3, 0),  none).per(getStride()))
  RO(getLUmaxcapa,                    by<L>(none,               u32(12)).per(getStride()))
  // clang-format on

  // A short entry ends before these fields: their bytes would be the next group's.
  uint32_t getLastLBA(int group) const requires(L == 0) {
    return hasShortEntries() ? 0 : kLastLBA.get(getBody(), group);
  }
  uint32_t getRGRest(int group) const {
    return hasShortEntries() ? 0 : kRest.get(getBody(), group);
  }
  int setRGRest(int group, uint32_t rest) const {
    return hasShortEntries() ? 0 : kRest.set(getBody(), group, rest);
  }

 private:
  static constexpr auto kLastLBA = u32(12).per(16);
  static constexpr auto kRest = u32(16).per(16);
};

using ModeParam3A = RaidGroupPage<0>;
using ModeParam3AKX440 = RaidGroupPage<1>;

inline constexpr ModePageFactory createModeParam3A =
    makePage<ModeParam2, ModeParam3A, ModeParam3AKX440>;

}  // namespace qelm
