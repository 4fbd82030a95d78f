// The keys by which the target-ID file and the system parameter list name the target-ID modes.
#pragma once

#include <qelm/target_id.h>

#include "core/word_table.h"

namespace qelm {

inline constexpr Word kTargetModeKeys[] = {{QELM_TARGET_SINGLE, "S-TID,M-LUN"},
                                           {QELM_TARGET_MULTI, "M-TID,S-LUN"},
                                           {QELM_TARGET_MAPPING, "M-TID,M-LUN"}};

}  // namespace qelm
