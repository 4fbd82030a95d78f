#include "sim/array.h"
#include "sim/families/identity.h"
#include "sim/families/snmp.h"
#include "sim/families/options.h"

namespace sim {

void installFamilies(Array& array) {
  array.family<Identity>();
  array.family<Snmp>();
  array.family<Options>();
}

}  // namespace sim
