/*
 * Reads the controller's memory to count the pinned segments of a logical unit, and estimates how
 * long reading the pinned-data areas takes. Both functions start from the page that lists the
 * areas' addresses and lengths. Counting then reads the head of the PIN area, derives from it
 * where the block table lies, and fetches that table piece by piece, adding up the matching blocks
 * of each piece.
 */
#include "ops/monitoring/pinned_data.h"

#include <algorithm>

#include "ops/controller_memory.h"

namespace qelm {
namespace {

constexpr uint32_t kLanBytesPerSecond = 1250000;
constexpr uint32_t kSerialBytesPerSecond = 1200;

// The queues on which a pinned segment waits.
constexpr int kFirstPinnedQueue = 4;
constexpr int kLastPinnedQueue = 6;

// The blocks of the pinned-data table, one for each cache segment.
struct SegmentTable {
  uint32_t address;
  uint32_t length;
  uint32_t blockSize;
};

Outcome<SegmentTable> findSegments(Unit& unit, const DiagParamF3& areas) {
  const auto page = readMemory(unit, areas.getPINAddress(), DiagParamF2::getHashTopMax());
  if (!page) return page.error();
  return visitDiagParamF2(*page, [&](const auto& head) -> Outcome<SegmentTable> {
    if (!head.holdsHead()) return kProtocolError;
    // The blocks lie behind the hash table, whose entries take 4 bytes each. With a hash top of 64
    // and 256 entries they start 1088 bytes into the area.
    const uint32_t skip = head.getHashEntry() * 4 + head.getHashTop();
    const uint32_t blockSize = head.getBlockSize();
    // In an area smaller than its head the room wraps, and the segment count alone is the bound.
    const uint32_t room = areas.getPINLength() - skip;
    return SegmentTable{.address = areas.getPINAddress() + skip,
                        .length = std::min(blockSize * head.getSegmentCount(), room),
                        .blockSize = blockSize};
  });
}

uint32_t countPinned(const DiagParam& piece, int lun) {
  return visitDiagParamF2(piece, [&](const auto& blocks) {
    uint32_t count = 0;
    for (int i = 0; i < blocks.getBlockCount(); ++i) {
      // Both bounds count, so queues 4, 5 and 6 are pinned. The table covers every logical unit,
      // hence the second test.
      const bool pinned = inRange(blocks.getQStatus(i), kFirstPinnedQueue, kLastPinnedQueue);
      if (pinned && blocks.getVdev(i) == lun) ++count;
    }
    return count;
  });
}

}  // namespace

Result getPINTime(Unit& unit, int lun, uint32_t& minutes) {
  const auto page = readMemoryAreas(unit, DiagParamF3::kDRVRSEnd, lun);
  if (!page) return page.error();
  const DiagParamF3 areas{*page};
  const uint32_t total =
      areas.getPINLength() + areas.getDRVLength() + areas.getDSCLength() + areas.getDRVRSLength();
  // Whole seconds, then whole minutes, then one more to cover the remainders: 150000 bytes over
  // the serial line are 125 seconds, 2 full minutes, and give 3.
  minutes = total / (unit.isOnLan() ? kLanBytesPerSecond : kSerialBytesPerSecond) / 60 + 1;
  return kSuccess;
}

Result getPINInfo(Unit& unit, int lun, uint32_t& count) {
  const auto areas = readMemoryAreas(unit, DiagParamF3::kPINEnd, lun);
  if (!areas) return areas.error();
  // Cleared only now, so a failure to read the areas leaves the caller's value as it was.
  count = 0;
  const auto table = findSegments(unit, DiagParamF3{*areas});
  if (!table) return table.error();

  // Rounded down to whole blocks, so that no block is split between two pieces: a limit of 1000
  // bytes and blocks of 48 would give pieces of 960.
  const uint32_t pieceMax = DiagParamF2::kMaxTransfer / table->blockSize * table->blockSize;
  for (uint32_t done = 0; done < table->length;) {
    const uint32_t size = std::min(table->length - done, pieceMax);
    const auto piece = readMemory(unit, table->address + done, size);
    if (!piece) return piece.error();
    // A short piece is an error, since its missing blocks would silently lower the count.
    if (DiagParamF2{*piece}.getMemory().getLength() < static_cast<int>(size)) return kProtocolError;
    count += countPinned(*piece, lun);
    done += size;
  }
  return kSuccess;
}

}  // namespace qelm
