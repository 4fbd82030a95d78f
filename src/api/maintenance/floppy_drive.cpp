#include <qelm/floppy_test.h>

#include "api/frame.h"
#include "ops/floppy_test.h"

using namespace qelm;

KXResult KX_FDDTest(const char* name, int ctl, int* status) {
  return apiCall(__func__, {name, ctl, status}, [&] {
    if (!status) return kInvalidArgument;
    // A KX220 fails on its revision, whose model digit is lower.
    const Gate gate{.newest = kKX330, .controller = ctl, .since = "0504"};
    return withInitializedUnit(name, gate, [&](Unit& unit) {
      FDDTestExport converter{*status, ctl == 0 ? "fdddiag.00" : "fdddiag.01"};
      return unit.diagnostic(converter, ctl);
    });
  });
}
