// The counters of a logical unit that the statistics pages of all models have in common.
#pragma once

#include <qelm/statistics.h>

namespace qelm {

void copyCommandCounters(const auto& page, int lu, StatisticalHostCommand_Info& commands,
                         StatisticalCommandStatus_Info& status) {
  commands.read_count = page.getLUReadCount(lu);
  commands.write_count = page.getLUWriteCount(lu);
  status.r_cache = page.getCacheReadHitCount(lu);
  status.w_cache = page.getCacheWriteHitCount(lu);
  status.seq_r = page.getSequentialReadCount(lu);
  status.seq_w = page.getSequentialWriteCount(lu);
  status.pre_exec = page.getPrefetchCount(lu);
  status.w_through = page.getWriteThrowCount(lu);
}

}  // namespace qelm
