#include "ops/all_information.h"

#include "api/frame.h"
#include "core/memory.h"

using namespace qelm;

KXResult KX_GetAllInformation(const char* name, ArrayAllInformation* information) {
  return apiCall(__func__, {name, information}, [&] {
    if (!information) return kInvalidArgument;
    fillRecord(*information);
    return withInitializedUnit(name,
                               [&](Unit& unit) { return getAllInformation(unit, *information); });
  });
}
