#include <qelm/raw_access.h>

#include "api/frame.h"
#include "link/svp_commands.h"
#include "ops/page_files.h"

using namespace qelm;

KXResult KX_Initialize(Unit* unit, int ctl) {
  return guarded([&] { return unit ? unit->initializeController(ctl) : kInvalidArgument; });
}

KXResult KX_ModeSense(const char* name, int page, int subPage, int ctl, const char* path) {
  return apiCall(__func__, {name, page, subPage, ctl, path}, [&] {
    if (!path) return kInvalidArgument;
    return withController(name, ctl, [&](Unit& unit) {
      return pageToFile(unit, {page, subPage}, path);
    });
  });
}

KXResult KX_ModeSelect(const char* name, int page, int subPage, int ctl, const char* path) {
  return apiCall(__func__, {name, page, subPage, ctl, path}, [&] {
    if (!path) return kInvalidArgument;
    return withController(name, ctl, [&](Unit& unit) {
      return fileToPage(unit, {page, subPage}, path);
    });
  });
}

KXResult KX_TestUnitReady(const char* name, int ctl) {
  return apiCall(__func__, {name, ctl}, [&] {
    return withController(name, ctl, [](Unit& unit) {
      SVPTestUnitReady command;
      const Result rc = unit.getSVPUtil().startConnection(command);
      return isArrayCode(rc) ? kSuccess : rc;
    });
  });
}
