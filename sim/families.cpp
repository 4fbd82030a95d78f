#include "sim/array.h"
#include "sim/families/identity.h"

namespace sim {

void installFamilies(Array& array) { array.family<Identity>(); }

}  // namespace sim
