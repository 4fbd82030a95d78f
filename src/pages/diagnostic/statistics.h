// Diagnostic page 0xF7: a controller's statistics. The requests of every model, and the results of
// those before the KX440. Offsets count in the result as joined from its pieces.
#pragma once

#include "pages/diagnostic/diag_param.h"
#include "pages/field.h"

namespace qelm {

// What a KX330 can be asked for.
enum StatisticsKind : int {
  kCommandsOfLowLus = 0x01,
  kCommandsOfHighLus = 0x80,
  kAllStatistics128Lus = 0xFE,
  kAllStatistics = 0xFF,
};

// The request for one piece of one kind, from the KX330 on.
DiagParam createDiagParamF7(int selector, int ctl, int piece, int kind);

// The request for one piece of all statistics, up to the KX330.
DiagParam createDiagParamF7(int selector, int ctl, int piece, const Revision& micro);

// Whether a result is the one of that kind. Only a KX330 says; its two complete forms count as one.
bool isStatisticsKind(const DiagParam& result, StatisticsKind kind);

// All statistics in one result, which is a sequence of areas. The drive positions that index the
// Pdev and Drv counters count through one row after the other.
template <int L>
struct DiagParamF7 : PageView {
  // clang-format off
  //                                           KX110  KX220  KX330  128-LU mode
  static constexpr int kGeneral =        by<L>(8,     8,     16,    16);
  static constexpr int kHostCommand =    by<L>(32,    40,    64,    64);
  static constexpr int kCommand =        by<L>(288,   1064,  76,    76);
  static constexpr int kThreshold =      by<L>(1056,  4136,  3136,  3136);
  static constexpr int kRestoration =    by<L>(1596,  4920,  57024, 57024);
  static constexpr int kCache =          by<L>(1612,  4936,  57040, 57040);
  static constexpr int kDriveRetry =     by<L>(1744,  5016,  57072, 57072);
  static constexpr int kPdev =           by<L>(1784,  5056,  57120, 57120);
  static constexpr int kHostSpc =        by<L>(2688,  6360,  61920, 61920);
  static constexpr int kDriveSpc =       by<L>(2700,  6424,  61952, 61952);
  static constexpr int kDma =            by<L>(2732,  6456,  62000, 62000);
  static constexpr int kHostDma =        by<L>(2796,  6552,  62048, 62048);
  static constexpr int kHontai =         by<L>(2824,  6584,  62080, 62080);
  static constexpr int kShuuhen =        by<L>(2852,  6616,  62112, 62112);
  static constexpr int kDual =           by<L>(2880,  6648,  62144, 62144);
  static constexpr int kDrv =            by<L>(2904,  6680,  63072, 66144);

  static constexpr int kHostStride =     by<L>(16,    16,    48,    48);
  static constexpr int kCommandStride =  48;
  static constexpr int kPdevStride =     by<L>(36,    36,    48,    48);
  static constexpr int kDmaStride =      by<L>(12,    12,    16,    16);
  static constexpr int kDrvStride =      by<L>(32,    32,    48,    48);

  static constexpr int kCacheErrors =    by<L>(16,    16,    4,     4);
  static constexpr int kDriveRows =      by<L>(5,     6,     10,    10);  // each of as many drives
  static constexpr int kHostPorts =      by<L>(1,     4,     2,     2);
  static constexpr int kDriveSpcs =      6;
  static constexpr int kDmas =           by<L>(4,     6,     2,     2);

  RO(getPowerOnCount,                  u16(kGeneral))
  RO(getH_SCSIResetCount,              u16(kGeneral + by<L>(2, 2, 4, 4)))
  RO(getAccumulationTime,              u32(kGeneral + 8))
  RO(getPowerOnTime,                   u32(kGeneral + 12))

  uint32_t getLUReadCount(int lu) const          { return word(getHcommandIndex(lu)); }
  uint32_t getLUWriteCount(int lu) const         { return word(getHcommandIndex(lu) + 4); }
  uint32_t getCacheReadHitCount(int lu) const    { return word(getCommandIndex(lu)); }
  uint32_t getCacheWriteHitCount(int lu) const   { return word(getCommandIndex(lu) + 4); }
  uint32_t getSequentialReadCount(int lu) const  { return word(getCommandIndex(lu) + 8); }
  uint32_t getSequentialWriteCount(int lu) const { return word(getCommandIndex(lu) + 12); }
  uint32_t getPrefetchCount(int lu) const        { return word(getCommandIndex(lu) + 16); }
  uint32_t getWriteThrowCount(int lu) const      { return word(getCommandIndex(lu) + 20); }
  uint32_t getReassignBlockCount(int lu) const   { return word(getCommandIndex(lu) + 24); }

  RO(getThresholdCount,                u32(kThreshold))
  RO(getDriveRestorationInterleave,    u16(kRestoration))
  RO(getDriveRestorationBackground,    u16(kRestoration + 2))
  RO(getDriveRestorationSystemCopy,    u16(kRestoration + 4))
  RO(getCacheBatteryCount,             u16(kCache))
  RO(getCacheThreshold,                u8(kCache + 2))
  RO(getCacheErrorCount,               u16(kCache + 4).per(4))
  RO(getDriveErrorRetry,               u8(kDriveRetry))

  RO(getPdevHardRec,                   u16(kPdev).per(kPdevStride))
  RO(getPdevHardUnrec,                 u16(kPdev + 2).per(kPdevStride))
  RO(getPdevMediaRec,                  u16(kPdev + 4).per(kPdevStride))
  RO(getPdevMediaUnrec,                u16(kPdev + 6).per(kPdevStride))
  RO(getPdevRWRec,                     u16(kPdev + 8).per(kPdevStride))
  RO(getPdevRWUnrec,                   u16(kPdev + 10).per(kPdevStride))
  RO(getPdevDriveRec,                  u16(kPdev + 12).per(kPdevStride))
  RO(getPdevDriveUnrec,                u16(kPdev + 14).per(kPdevStride))
  RO(getPdevCRHardRec,                 u16(kPdev + 16).per(kPdevStride))
  RO(getPdevCRHardUnrec,               u16(kPdev + 18).per(kPdevStride))
  RO(getPdevSCSIRec,                   u16(kPdev + 20).per(kPdevStride))
  RO(getPdevSCSIUnrec,                 u16(kPdev + 22).per(kPdevStride))
  RO(getPdevOnlineCorrectableError,    u32(kPdev + 24).per(kPdevStride))
  RO(getPdevOnlineUncorrectableError,  u32(kPdev + 28).per(kPdevStride))
  RO(getPdevOnlineRestCount,           u32(kPdev + 32).per(kPdevStride))

  RO(getHSPCRetry,                     u8(kHostSpc).per(16))
  RO(getHSPCThreshold,                 u16(kHostSpc + 6).per(16))
  RO(getHSPCCount,                     u16(kHostSpc + 10).per(16))
  RO(getDSPCRetry,                     u8(kDriveSpc))
  RO(getDSPCThreshold,                 u16(kDriveSpc + 6))
  RO(getDSPCCount,                     u16(kDriveSpc + 10).per(4))

  RO(getDMAErrorRetry,                 u8(kDma))
  RO(getDMAPathRetry,                  u8(kDma + 1))
  RO(getDRRErrorRetry,                 u8(kDma + 2))
  RO(getDMAErrorCount,                 u16(kDma + 16).per(kDmaStride))
  RO(getDMADRRErrorCount,              u16(kDma + 18).per(kDmaStride))
  RO(getDMABusErrorCount,              u16(kDma + 20).per(kDmaStride))
  RO(getDMALaErrorCount,               u16(kDma + 22).per(kDmaStride))
  RO(getHDMARetry,                     u8(kHostDma))
  RO(getHDMAErrorCount,                u16(kHostDma + 16))
  RO(getHDMABusErrorCount,             u16(kHostDma + 20))
  RO(getHDMALaErrorCount,              u16(kHostDma + 22))

  RO(getHontaiPCTLErrorCount,          u16(kHontai + 8))
  RO(getHontaiPCIErrorCount,           u16(kHontai + 10))
  RO(getHontaiMPUErrorCount,           u16(kHontai + 12))
  RO(getHontaiDCTLErrorCount,          u16(kHontai + 14))
  RO(getHontaiPSErrorCount,            u16(kHontai + 16))
  RO(getHontaiFanErrorCount,           u16(kHontai + 18))
  RO(getHontaiUPSErrorCount,           u16(kHontai + 20))
  RO(getHontaiACInboxErrorCount,       u16(kHontai + 22))
  RO(getHontaiBackupPowerErrorCount,   u16(kHontai + 24))
  RO(getShuuhenPanelErrorCount,        u16(kShuuhen + 12))
  RO(getShuuhenFDDErrorCount,          u16(kShuuhen + 14))
  RO(getShuuhenRS232CErrorCount,       u16(kShuuhen + 16))
  RO(getShuuhenLANErrorCount,          u16(kShuuhen + 18))
  RO(getDualOtherCorrectErrorCount,    u16(kDual))
  RO(getDualOtherErrorCount,           u16(kDual + 2))
  RO(getDualSelfErrorCount,            u16(kDual + 4))

  RO(getDrvHardRec,                    u16(kDrv + 36).per(kDrvStride))
  RO(getDrvHardUnrec,                  u16(kDrv + 38).per(kDrvStride))
  RO(getDrvMediaRec,                   u16(kDrv + 40).per(kDrvStride))
  RO(getDrvMediaUnrec,                 u16(kDrv + 42).per(kDrvStride))
  RO(getDrvRWRec,                      u16(kDrv + 44).per(kDrvStride))
  RO(getDrvRWUnrec,                    u16(kDrv + 46).per(kDrvStride))
  RO(getDrvDriveRec,                   u16(kDrv + 48).per(kDrvStride))
  RO(getDrvDriveUnrec,                 u16(kDrv + 50).per(kDrvStride))
  RO(getDrvCRHardRec,                  u16(kDrv + 52).per(kDrvStride))
  RO(getDrvCRHardUnrec,                u16(kDrv + 54).per(kDrvStride))
  RO(getDrvSCSIRec,                    u16(kDrv + 56).per(kDrvStride))
  RO(getDrvSCSIUnrec,                  u16(kDrv + 58).per(kDrvStride))
  RO(getDrvOnlineCorrectableError,     u16(kDrv + 60).per(kDrvStride))
  RO(getDrvOnlineUncorrectableError,   u16(kDrv + 62).per(kDrvStride))
  // clang-format on

  // Where a logical unit's counters lie. Those from 64 on have an area of their own.
  static constexpr int getHcommandIndex(int lu) {
    return lu < 64 ? kHostCommand + lu * kHostStride : 63072 + (lu - 64) * kHostStride;
  }
  static constexpr int getCommandIndex(int lu) {
    return lu < 64 ? kCommand + lu * kCommandStride : 63084 + (lu - 64) * kCommandStride;
  }

 private:
  uint32_t word(int at) const { return getBody().getLong(at); }
};

// Calls `visit` with the layout of the result's microcode laid over it.
auto visitDiagParamF7(const DiagParam& page, auto visit) {
  if (page.getKXType() == kKX110) return visit(DiagParamF7<0>{page});
  if (page.getKXType() == kKX220) return visit(DiagParamF7<1>{page});
  if (!page.getMicro().is128LUMode()) return visit(DiagParamF7<2>{page});
  return visit(DiagParamF7<3>{page});
}

// The command counters of 64 of a KX330's logical units. The index is the unit's own number.
template <StatisticsKind Kind, int FirstLu>
struct CommandCountPage : PageView {
  static constexpr StatisticsKind kind = Kind;
  static constexpr int kFirstLu = FirstLu;
  static constexpr int kEndLu = FirstLu + 64;
  static constexpr int kStride = 48;
  static constexpr int kBase = 16 - FirstLu * kStride;

  // clang-format off
  RO(getLUReadCount,         u32(kBase).per(kStride))
  RO(getLUWriteCount,        u32(kBase + 4).per(kStride))
  RO(getCacheReadHitCount,   u32(kBase + 12).per(kStride))
  RO(getCacheWriteHitCount,  u32(kBase + 16).per(kStride))
  // clang-format on
};
using DiagParamF7_01 = CommandCountPage<kCommandsOfLowLus, 0>;
using DiagParamF7_80 = CommandCountPage<kCommandsOfHighLus, 64>;

}  // namespace qelm
