// The host-permission file of a KX220 or KX330; <qelm/host_access_files.h> describes it.
#pragma once

#include <qelm/fibre.h>

#include "core/result.h"
#include "core/revision.h"

namespace qelm {

// Reads the section of one port. After a fault, `count` tells the entries that came before it.
Result fibre_info_permission_import(const char* path, int ctl, int port, int& count,
                                    FibreInformationPermission* entries, Model model, int maxLU);

}  // namespace qelm
