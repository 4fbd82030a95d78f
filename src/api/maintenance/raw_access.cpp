#include <qelm/raw_access.h>

#include "api/frame.h"
#include "core/files.h"
#include "link/svp_commands.h"

using namespace qelm;

KXResult KX_Initialize(Unit* unit, int ctl) {
  return guarded([&] { return unit ? unit->initializeController(ctl) : kInvalidArgument; });
}

KXResult KX_ModeSense(const char* name, int page, int subPage, int ctl, const char* path) {
  return apiCall(__func__, {name, page, subPage, ctl, path}, [&] {
    if (!path) return kInvalidArgument;
    return withController(name, ctl, [&](Unit& unit) {
      const auto read = unit.getSVPUtil().modeSenseAny({page, subPage});
      return read ? writeFile(path, (*read)->getBytes()) : read.error();
    });
  });
}

KXResult KX_ModeSelect(const char* name, int page, int subPage, int ctl, const char* path) {
  return apiCall(__func__, {name, page, subPage, ctl, path}, [&] {
    if (!path) return kInvalidArgument;
    return withController(name, ctl, [&](Unit& unit) {
      const auto read = unit.getSVPUtil().modeSense({page, subPage});
      if (!read) return read.error();
      const Bytes buffer = (*read)->getBytes();
      const auto content = readFile(path, static_cast<size_t>(buffer.getLength()));
      if (!content) return content.error();
      buffer.fillBytes(0, asBytes(*content));
      return unit.getSVPUtil().modeSelect(**read);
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
