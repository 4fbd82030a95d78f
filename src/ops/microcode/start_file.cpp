/*
 * Prints one start-file record on standard output, a labelled line for each kind of field, through
 * the record's getters.
 */
#include "ops/microcode/start_file.h"

#include <cinttypes>
#include <cstdio>

namespace qelm {

void printStartFile(const StartFileRecord& record) {
  std::printf("name: %s\n", record.getName().c_str());
  // Cast to a signed type, so a size of 0x80000000 or more prints as a negative number.
  std::printf("size: %" PRId32 "\n", static_cast<int32_t>(record.getFileSize()));
  std::printf("count: %d\n", record.getCount());
  std::printf("LBA: %" PRIx32 ", %" PRIx32 "\n", record.getLBA(0), record.getLBA(1));
  std::printf("block: %d, %d\n", record.getBlock(0), record.getBlock(1));
  std::printf("rsv1: %x, %x, %x, %x, %x, %x\n", record.getReserved(0, 0), record.getReserved(0, 1),
              record.getReserved(1, 0), record.getReserved(1, 1), record.getReserved(2, 0),
              record.getReserved(2, 1));
}

}  // namespace qelm
