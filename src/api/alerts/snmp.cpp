#include <qelm/snmp.h>

#include "api/frame.h"
#include "ops/alerts/snmp_config.h"

using namespace qelm;

KXResult KX_SetSnmpConfig(const char* name, const char* file1, const char* file2) {
  return apiCall(__func__, {name, file1, file2}, [&] {
    return withUnit(name, [&](Unit& unit) {
      return setSnmpConfig(unit, {textOrEmpty(file1), textOrEmpty(file2)});
    });
  });
}

KXResult KX_SnmpConfigOutput(const char* name, const char* file1, const char* file2) {
  return apiCall(__func__, {name, file1, file2}, [&] {
    return withUnit(name, [&](Unit& unit) {
      return outputSnmpConfig(unit, {textOrEmpty(file1), textOrEmpty(file2)});
    });
  });
}
