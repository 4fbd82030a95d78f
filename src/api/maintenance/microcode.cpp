#include <qelm/microcode.h>

#include "api/frame.h"
#include "ops/microcode/directory.h"
#include "ops/microcode/distribution.h"
#include "ops/microcode/download.h"
#include "ops/microcode/restart.h"

using namespace qelm;

KXResult KX_MicroFileConcat(const char* name, const char* fd, int disk, int* next) {
  return apiCall(__func__, {name, fd, disk, next}, [&] {
    if (!fd || !next) return kInvalidArgument;
    return withInitializedUnit(
        name, [&](Unit& unit) { return microFileConcat(unit.getKXType(), fd, disk, *next); });
  });
}

KXResult KX_MicroFileConcat2(const char* name, const char* fd) {
  return apiCall(__func__, {name, fd}, [&] {
    if (!fd) return kInvalidArgument;
    return withInitializedUnit(
        name, [&](Unit& unit) { return microFileConcatAll(unit.getKXType(), fd); });
  });
}

KXResult KX_CancelMicroFileConcat() { return apiCall(__func__, {}, cancelMicroFileConcat); }

KXResult KX_GetNewMicroRevision(char* revision) {
  return apiCall(__func__, {revision}, [&] {
    if (!revision) return kInvalidArgument;
    const auto hd = MicrocodeDirectory::working();
    if (!hd) return hd.error();
    const auto read = hd->getRevision();
    copyText({revision, QELM_MICRO_REVISION_SIZE}, read ? read->c_str() : "");
    return read.error();
  });
}

KXResult KX_GetMicroDownloadCount(const char* name, int* count) {
  return apiCall(__func__, {name, count}, [&] {
    if (!count) return kInvalidArgument;
    return withUnit(name, [&](Unit& unit) {
      const auto blocks = getDownloadCount(unit);
      if (blocks) *count = *blocks;
      return blocks.error();
    });
  });
}

KXResult KX_MicroDownload(const char* name, int block, int flag, int ctl) {
  return apiCall(__func__, {name, block, flag, ctl}, [&] {
    if (block < 0 || !(isController(ctl) || ctl == QELM_ANY_CONTROLLER)) return kInvalidArgument;
    return withInitializedUnit(name, Gate{.controller = ctl},
                               [&](Unit& unit) { return download(unit, block, flag); });
  });
}

KXResult KX_MicroReplace(const char* name, int ctl) {
  return apiCall(__func__, {name, ctl}, [&] {
    return withUnit(name, [&](Unit& unit) { return microReplace(unit, ctl); });
  });
}

KXResult KX_UnitReboot(const char* name) {
  return apiCall(__func__, {name}, [&] { return withUnit(name, unitReboot); });
}
