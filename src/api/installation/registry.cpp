#include <algorithm>

#include <qelm/registry.h>

#include "api/frame.h"
#include "unit/registry_line.h"

using namespace qelm;

namespace {

Result withRegistry(auto body, size_t max = UnitManager::kMaxUnits) {
  auto registry = UnitManager::createUnitManager(max);
  return registry ? body(*registry) : registry.error();
}

}  // namespace

KXResult KX_GetUnitCount(int* count) {
  return apiCall(__func__, {count}, [&] {
    if (!count) return kInvalidArgument;
    return withRegistry([&](const UnitManager& registry) {
      *count = static_cast<int>(registry.getUnitList().size());
      return kSuccess;
    });
  });
}

KXResult KX_GetUnitParamTable(int max, UnitParam* table) {
  return apiCall(__func__, {max, table}, [&] {
    if (!table || max < 0) return kInvalidArgument;
    const auto copyUnits = [&](const UnitManager& registry) {
      std::ranges::copy(registry.getUnitList(), table);
      return kSuccess;
    };
    return withRegistry(copyUnits, static_cast<size_t>(max));
  });
}

KXResult KX_GetUnitParam(const char* name, UnitParam* param) {
  return apiCall(__func__, {name, param}, [&] {
    if (!name || !param) return kInvalidArgument;
    return withRegistry([&](const UnitManager& registry) {
      const auto record = registry.get(name);
      if (record) *param = *record;
      return record.error();
    });
  });
}

KXResult KX_UnitAdd(const UnitParam* param) {
  return apiCall(__func__, {param}, [&] {
    if (!param) return kInvalidArgument;
    return withRegistry([&](UnitManager& registry) {
      if (Result rc = registry.add(*param)) return rc;
      if (Result rc = contactUnit(*param)) return rc;
      return registry.outputUnitInfo();
    });
  });
}

KXResult KX_UnitChange(const char* name, const UnitParam* param) {
  return apiCall(__func__, {name, param}, [&] {
    if (!name || !param) return kInvalidArgument;
    return withRegistry([&](UnitManager& registry) {
      const auto old = registry.get(name);
      if (!old) return old.error();
      if (Result rc = registry.changeParameter(name, *param)) return rc;
      if (!isSameConnection(*old, *param)) {
        if (Result rc = contactUnit(*param)) return rc;
      }
      return registry.outputUnitInfo();
    });
  });
}

KXResult KX_UnitDelete(const char* name) {
  return apiCall(__func__, {name}, [&] {
    if (!name) return kInvalidArgument;
    return withRegistry([&](UnitManager& registry) {
      if (Result rc = registry.remove(name)) return rc;
      return registry.outputUnitInfo();
    });
  });
}
