// The unit registry, "utlprm.inf": read whole, changed in memory, written back whole.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include <qelm/registry.h>

#include "core/result.h"

namespace qelm {

class UnitManager {
 public:
  static constexpr size_t kMaxUnits = QELM_MAX_UNITS;
  static constexpr size_t kMaxGroups = 200;

  // Reads the registry, which is created when it is missing. One bad line fails it all.
  static Outcome<UnitManager> createUnitManager(size_t max = kMaxUnits);

  // What createUnitManager() and get() would give, without building the table of all units.
  static Outcome<UnitParam> lookUp(std::string_view name);

  // By group name, those without a group last, and otherwise as in the file.
  std::span<const UnitParam> getUnitList() const { return units_; }

  Outcome<UnitParam> get(std::string_view name) const;

  // Each changes the table alone, and only when it succeeds.
  Result add(const UnitParam& record);
  Result changeParameter(std::string_view name, const UnitParam& record);
  Result remove(std::string_view name);

  // Replaces the file by the table.
  Result outputUnitInfo() const;

 private:
  UnitManager() = default;

  void sortUnitParams();
  std::vector<UnitParam>::const_iterator find(std::string_view name) const;
  bool hasRoomForGroup(const UnitParam& record, const UnitParam* replaced) const;

  std::vector<UnitParam> units_;
};

// The record of a unit that the interface serves: kWrongModel for a KX110.
Outcome<UnitParam> getUnit(const char* name);

// Checks every controller of a record that is about to be registered.
Result contactUnit(const UnitParam& record);

}  // namespace qelm
