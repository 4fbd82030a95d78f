#include "convert/storage/pairs.h"

#include "api/records.h"
#include "api/storage/gates.h"

using namespace qelm;

KXResult KX_GetCouplingInfo(const char* name, CouplingInfo* info) {
  return getRecord<CouplingInformationConverter>(__func__, name, info, kCheckedThenFromKX330);
}

KXResult KX_GetPairLuInfo(const char* name, PairInfo* info) {
  return getRecord<PairLuInformationConverter>(__func__, name, info,
                                               Gate{.oldest = kKX440, .since = "x6x3"});
}
