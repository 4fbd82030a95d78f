// Diagnostic page 0xF2: a stretch of a controller's memory. Read from the pinned-data area, it is
// either the head of the table there or a run of its blocks, one for each cache segment.
#pragma once

#include "pages/diagnostic/diag_param.h"
#include "pages/field.h"

namespace qelm {

struct DiagParamF2 : PageView {
  static constexpr int kHeaderLength = 4;

  // The most memory that is asked for at a time.
  static constexpr int kMaxTransfer = 32512;

  // So much of the pinned-data area holds the table's head in every layout.
  static constexpr int getHashTopMax() { return 11648; }

  // clang-format off
  WO(setAddress,      u32(4))
  WO(setTransLength,  u16(8))
  // clang-format on

  Bytes getMemory() const { return getBody().getRange(kHeaderLength); }
};

enum MemoryLayout { kMemoryKX110, kMemoryKX220, kMemoryKX220x4x4, kMemoryKX330 };

template <MemoryLayout L>
struct MemoryPage : DiagParamF2 {
  // clang-format off
  //                                           KX110  KX220  x4x4   KX330
  static constexpr int kBlockSize =      by<L>(112,   128,   128,   128);
  static constexpr int kHashTop =        by<L>(8320,  11520, 11648, 11648);
  static constexpr int kHashEntryAt =    100;
  static constexpr int kSegmentCountAt = by<L>(644,   836,   836,   836);
  RO(getVdev,     by<L != kMemoryKX110>(u8(20).bits(3, 0), u8(23).bits(5, 0)).per(kBlockSize))
  RO(getQStatus,  u8(44).per(kBlockSize))
  // clang-format on

  int getBlockSize() const { return kBlockSize; }
  int getBlockCount() const { return getMemory().getLength() / kBlockSize; }

  // The head: where the hash table begins, its 4-byte entries, and the blocks that follow it.
  int getHashTop() const { return kHashTop; }
  uint32_t getHashEntry() const { return getWord(kHashEntryAt); }
  uint32_t getSegmentCount() const { return getWord(kSegmentCountAt); }
  bool holdsHead() const { return getBody().holds(kSegmentCountAt, 4); }

  // Copies the first n bytes of the memory. -1 unless the result holds at least one byte more.
  int getTraceData(std::span<uint8_t> out, int n) const requires(L == kMemoryKX330) {
    return getBody().getNByte(kHeaderLength, n, out);
  }

 private:
  // The KX110's processor is little-endian.
  uint32_t getWord(int at) const {
    const uint32_t word = getBody().getLong(at);
    return L == kMemoryKX110 ? __builtin_bswap32(word) : word;
  }
};
using DiagParamF2KX110 = MemoryPage<kMemoryKX110>;
using DiagParamF2KX220 = MemoryPage<kMemoryKX220>;
using DiagParamF2KX220x4x4 = MemoryPage<kMemoryKX220x4x4>;
using DiagParamF2KX330 = MemoryPage<kMemoryKX330>;

// Calls `visit` with the layout of the result's microcode laid over it.
auto visitDiagParamF2(const DiagParam& page, auto visit) {
  if (page.getKXType() == kKX110) return visit(DiagParamF2KX110{page});
  if (page.getKXType() != kKX220) return visit(DiagParamF2KX330{page});
  if (page.getMicro().isAtLeast("x4x4")) return visit(DiagParamF2KX220x4x4{page});
  return visit(DiagParamF2KX220{page});
}

inline DiagParam createDiagParamF2(uint32_t address, int length) {
  DiagParam page{kMemoryDiag, 10};
  const DiagParamF2 request{page};
  request.setAddress(address);
  request.setTransLength(length);
  return page;
}

}  // namespace qelm
