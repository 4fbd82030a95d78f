#include <qelm/traces.h>

#include "api/frame.h"
#include "ops/traces/collection.h"
#include "ops/traces/dumps.h"

using namespace qelm;

namespace {

constexpr Gate kBeforeKX440{.newest = kKX330};

// The checks of the two automatic-dump functions; a null name has always been an unknown unit.
Result withDumpUnit(const char* name, int ctl, const void* target, auto body) {
  if (!name) return kNoSuchUnit;
  if (!isController(ctl)) return kInvalidController;
  if (!target) return kInvalidArgument;
  return withInitializedUnit(name, kBeforeKX440, body);
}

// Like withInitializedUnit(), but a KX220 gives kNotSupported before any contact.
Result withUnitAfterKX220(const char* name, const Gate& gate, auto body) {
  return withUnit(name, [&](Unit& unit) {
    if (unit.getKXType() == kKX220) return kNotSupported;
    if (Result rc = gate.pass(unit)) return rc;
    return body(unit);
  });
}

// For the trace files a null path is one that cannot be opened, like the empty one.
const char* orEmpty(const char* path) { return path ? path : ""; }

}  // namespace

KXResult KX_GetAutoDump(const char* name, int ctl, AutoDump* dump) {
  return apiCall(__func__, {name, ctl, dump}, [&] {
    return withDumpUnit(name, ctl, dump, [&](Unit& unit) { return getAutoDump(unit, ctl, *dump); });
  });
}

KXResult KX_OutputAutoDump(const char* name, int ctl, const char* path) {
  return apiCall(__func__, {name, ctl, path}, [&] {
    return withDumpUnit(name, ctl, path,
                        [&](Unit& unit) { return outputAutoDump(unit, ctl, path); });
  });
}

KXResult KX_CreateTraceFile2(const char* name, int area, const char* path) {
  return apiCall(__func__, {name, area, path}, [&] {
    return withUnitAfterKX220(name, kBeforeKX440, [&](Unit& unit) {
      return outputMemoryArea(unit, area, orEmpty(path));
    });
  });
}

// The "Execute" line has always had the path before the controller.
KXResult KX_CreateTraceFile(const char* name, int area, int kind, int ctl, const char* path) {
  return apiCall(__func__, {name, area, kind, path, ctl}, [&] {
    return withInitializedUnit(name, kBeforeKX440, [&](Unit& unit) {
      return createTraceFile(unit, {area, kind, ctl}, orEmpty(path));
    });
  });
}

KXResult KX_GetWebTrace(const char* name, WebTrace* trace) {
  return apiCall(__func__, {name, trace}, [&] {
    if (!trace) return kInvalidArgument;
    fillRecord(*trace);
    return withUnitAfterKX220(name, Gate{}, [&](Unit& unit) { return getWebTrace(unit, *trace); });
  });
}

KXResult KX_GetTraceText(const char* name, int area, int kind, int ctl, char* text) {
  return apiCall(__func__, {name, area, kind, ctl, text}, [&] {
    return withUnit(name, [&](Unit& unit) {
      if (unit.getKXType() == kKX440) return kWrongModel;
      if (unit.getKXType() == kKX330) return kNotSupported;
      if (!text) return kInvalidArgument;
      const auto decoded = getTraceText(unit, {area, kind, ctl});
      if (decoded) copyText({text, decoded->size() + 1}, *decoded);
      return decoded.error();
    });
  });
}
