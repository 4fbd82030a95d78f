#include <qelm/traces.h>

#include "api/frame.h"
#include "ops/traces/collection.h"
#include "ops/traces/dumps.h"

using namespace qelm;

namespace {

// The checks of the two automatic-dump functions; a null name has always been an unknown unit.
Result withDumpUnit(const char* name, int ctl, const void* target, auto body) {
  if (!name) return kNoSuchUnit;
  if (!isController(ctl)) return kInvalidController;
  if (!target) return kInvalidArgument;
  return withInitializedUnit(name, kBeforeKX440, body);
}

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
    return withUnit(name, [&](Unit& unit) {
      if (unit.getKXType() == kKX440) return kWrongModel;
      if (Result rc = kFromKX330.pass(unit)) return rc;
      return outputMemoryArea(unit, area, textOrEmpty(path));
    });
  });
}

// The "Execute" line has always had the path before the controller.
KXResult KX_CreateTraceFile(const char* name, int area, int kind, int ctl, const char* path) {
  return apiCall(__func__, {name, area, kind, path, ctl}, [&] {
    return withInitializedUnit(name, kBeforeKX440, [&](Unit& unit) {
      return createTraceFile(unit, {area, kind, ctl}, textOrEmpty(path));
    });
  });
}

KXResult KX_GetWebTrace(const char* name, WebTrace* trace) {
  return apiCall(__func__, {name, trace}, [&] {
    if (!trace) return kInvalidArgument;
    fillRecord(*trace);
    return withInitializedUnit(name, kFromKX330,
                               [&](Unit& unit) { return getWebTrace(unit, *trace); });
  });
}

KXResult KX_GetTraceText(const char* name, int area, int kind, int ctl, char* text) {
  return apiCall(__func__, {name, area, kind, ctl, text}, [&] {
    return withUnit(name, [&](Unit& unit) {
      if (unit.getKXType() == kKX440) return kWrongModel;
      if (unit.getKXType() == kKX330) return kNotSupported;
      if (!text) return kInvalidArgument;
      const auto decoded = getTraceText(unit, {area, kind, ctl});
      if (decoded) putText(text, *decoded);
      return decoded.error();
    });
  });
}
