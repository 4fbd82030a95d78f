// Diagnostic page 0xF7 of a KX440, which gives one kind of statistics at a time. `size` is the end
// of a kind's last field.
//
// A drive is indexed (position within the row, row). A run of like counters is one row with a
// further index; the public record names them in the same order.
#pragma once

#include "pages/diagnostic/diag_param.h"
#include "pages/field.h"

namespace qelm {

template <int Kind, int Size, int Pieces = 1>
struct DiagParamF7KX440 : PageView {
  static constexpr int kind = Kind;
  static constexpr int size = Size;
  static constexpr int pieces = Pieces;
};

// clang-format off
struct ControllerStatistics : DiagParamF7KX440<0x00, 64> {
  RO(getPowerOnCount,           u16(16))
  RO(getAccumulationTime,       u32(24))
  RO(getPowerOnTime,            u32(28))
  RO(getTotalTimeRapCount,      u8(32))
  RO(getTotalTimeRapCountWork,  u8(33))
  RO(getLuChange,               u32(36))
  RO(getProcessTime,            u32(48).per(4))
};

struct CommandStatistics : DiagParamF7KX440<0x01, 49116, 2> {
  static constexpr int kSizeToHitCounts = 49088;  // the end of the last unit's first four fields
  RO(getLUReadCount,            u32(16).per(96))
  RO(getLUWriteCount,           u32(20).per(96))
  RO(getCacheReadHitCount,      u32(24).per(96))
  RO(getCacheWriteHitCount,     u32(28).per(96))
  RO(getSequentialReadCount,    u32(32).per(96))
  RO(getSequentialWriteCount,   u32(36).per(96))
  RO(getPrefetchCount,          u32(40).per(96))
  RO(getWriteThrowCount,        u32(44).per(96))
  RO(getReadMissCount,          u32(52).per(96))
  RO(getWriteSplCount,          u32(56).per(96))
};

struct CacheStatistics : DiagParamF7KX440<0x02, 32> {
  RO(getCount,                  u32(16).per(4))
};

struct WriteAfterStatistics : DiagParamF7KX440<0x03, 10880> {
  RO(getRaid0StripeCount,       u32(16))
  RO(getRaid0StripeJobs,        u32(32).per(4, 60))
  RO(getRaid5StripeCount,       u32(944))
  RO(getRaid5StripeJobs,        u32(960).per(4, 60))
  RO(getReadModifyWriteJobs,    u32(1872).per(4, 60))
  RO(getPartialStripeJobs,      u32(2784).per(4, 60))
  RO(getGatherCount,            u32(3696).per(32, 480, 4))
};

struct RestorationStatistics : DiagParamF7KX440<0x04, 22> {
  RO(getCount,                  u16(16).per(2))
};

struct CacheMemoryStatistics : DiagParamF7KX440<0x05, 145> {
  static constexpr int kRows = 2;
  RO(getCacheErrorCount,        u16(16).per(64))
  RO(getSegmentCount,           u16(18).per(64, 2))
  RO(getCacheThreshold,         u8(144))
};

struct DriveStatistics : DiagParamF7KX440<0x06, 10812> {
  RO(getErrorCount,             u16(16).per(48, 720, 2))
  RO(getOnlineVerifyCount,      u32(40).per(48, 720, 4))
  RO(getPortErrorCount,         u16(52).per(48, 720, 2))
  RO(getLinkFailureCount,       u16(56).per(48, 720, 2))
};

struct DriveFpcStatistics : DiagParamF7KX440<0x08, 60> {
  RO(getErrorCount,             u16(32).per(16, 2))
};

struct DriveDmaStatistics : DiagParamF7KX440<0x09, 56> {
  static constexpr int kDmas = 2;
  RO(getErrorCount,             u16(32).per(16, 2))
};

struct HostDmaStatistics : DiagParamF7KX440<0x0A, 40> {
  RO(getHDMAErrorCount,         u16(32))
  RO(getHDMABusErrorCount,      u16(36))
  RO(getHDMALaErrorCount,       u16(38))
};

struct HontaiStatistics : DiagParamF7KX440<0x0B, 28> {
  RO(getCount,                  u16(16).per(2))
};

struct DualStatistics : DiagParamF7KX440<0x0D, 22> {
  RO(getCount,                  u16(16).per(2))
};

struct FibreStatistics : DiagParamF7KX440<0x0E, 1204> {
  RO(getInstallCount,           u32(16).per(608, 4))
  RO(getPsonCount,              u32(320).per(608, 4))
};

struct UnitStatistics : DiagParamF7KX440<0x0F, 26> {
  RO(getCount,                  u16(16).per(2))
};

struct DriveLimitStatistics : DiagParamF7KX440<0x40, 10844> {
  RO(getArrayLimit,             u16(16).per(2))
  RO(getPowerOnTime,            u32(48).per(48, 720))
  RO(getErrorLimit,             u16(52).per(48, 720, 2))
  RO(getPortLimit1,             u16(80).per(48, 720, 2))
  RO(getPortLimit2,             u16(84).per(48, 720, 2))
  RO(getPortLimit3,             u16(88).per(48, 720, 2))
};
// clang-format on

}  // namespace qelm
