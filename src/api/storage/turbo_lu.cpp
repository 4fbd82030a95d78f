#include "convert/storage/turbo_lu.h"

#include "api/records.h"

using namespace qelm;

namespace {

constexpr Gate kTurboGate{.since = "0404"};

// Kept for those who search the log: this one "Exit" line misspells the function's name.
KXResult refuseNullRecord(const char* function, const char* exitName, const char* name) {
  return guarded([&] {
    apilogPut(function, ArgumentWords{name, 0}.get());
    apilogExit(exitName, kInvalidArgument);
    return kInvalidArgument;
  });
}

}  // namespace

KXResult KX_GetTurboLU(const char* name, TurboLu* turbo) {
  if (!turbo) return refuseNullRecord(__func__, "KX_GetTuboLU", name);
  return getRecord<TurboLuConverter>(__func__, name, turbo, kTurboGate);
}

KXResult KX_SetTurboLU(const char* name, const TurboLu* turbo) {
  if (!turbo) return refuseNullRecord(__func__, "KX_SetTuboLU", name);
  return apiCall(__func__, {name, turbo}, [&] {
    return withUnit(name, [&](Unit& unit) {
      if (!unit.isDual()) return kWrongMode;
      if (Result rc = kTurboGate.pass(unit)) return rc;
      return unit.modeSelect(*TurboLuConverter::createWriter(*turbo));
    });
  });
}
