#include "unit/unit_manager.h"

#include <algorithm>
#include <list>
#include <unordered_set>

#include "core/file_parser.h"
#include "core/installation.h"
#include "unit/registry_line.h"
#include "unit/unit.h"

namespace qelm {
namespace {

constexpr std::string_view kRegistryFile = "utlprm.inf";

std::string_view nameOf(const UnitParam& record) { return textOf(record.unit_name); }
std::string_view groupOf(const UnitParam& record) { return textOf(record.group_name); }

class GroupCounter {
 public:
  // False when the record's group is one too many.
  bool count(const UnitParam& record) {
    const std::string group{groupOf(record)};
    if (!group.empty()) groups_.insert(group);
    return groups_.size() <= UnitManager::kMaxGroups;
  }

 private:
  std::unordered_set<std::string> groups_;
};

Result checkNewRecord(const UnitParam& record) {
  if (!Unit::checkUnitParam(record) || !survivesRewrite(record)) return kInvalidArgument;
  return Unit::checkAvailableUnitParam(record) ? kSuccess : kWrongModel;
}

// Checks every record and hands it to `take`. The first empty line ends the registry.
Result readConfigFile(size_t max, auto take) {
  const auto path = createFullName(kRegistryFile);
  if (!path) return path.error();
  auto parser = FileParser::createFileParser(*path, FileParser::IfMissing::Create);
  if (!parser) return kRegistryIoError;

  GroupCounter groups;
  size_t count = 0;
  for (std::string line; parser->readLine(line, kRegistryLineSize);) {
    const std::optional<UnitParam> record = parseLine(line);
    if (!record) return kRegistryInvalid;
    if (++count > max) return kTooManyUnits;
    if (!Unit::checkUnitParam(*record)) return kRegistryInvalid;
    if (!groups.count(*record)) return kTooManyGroups;
    take(*record);
  }
  return parser->readError() ? kRegistryIoError : kSuccess;
}

}  // namespace

Outcome<UnitManager> UnitManager::createUnitManager(size_t max) {
  UnitManager manager;
  const auto keep = [&](const UnitParam& record) { manager.units_.push_back(record); };
  if (Result rc = readConfigFile(std::min(max, kMaxUnits), keep)) return rc;
  manager.sortUnitParams();
  return manager;
}

// A file edited by hand may hold a name twice; then the order of the table decides.
Outcome<UnitParam> UnitManager::lookUp(std::string_view name) {
  UnitManager namesakes;
  const auto keep = [&](const UnitParam& record) {
    if (nameOf(record) == name) namesakes.units_.push_back(record);
  };
  if (Result rc = readConfigFile(kMaxUnits, keep)) return rc;
  namesakes.sortUnitParams();
  return namesakes.get(name);
}

// A list's sort is stable, and std::stable_sort of GCC 12's library does not pass Clang unwarned.
void UnitManager::sortUnitParams() {
  std::list<UnitParam> sorted{units_.begin(), units_.end()};
  sorted.sort([](const UnitParam& a, const UnitParam& b) {
    return std::pair{groupOf(a).empty(), groupOf(a)} < std::pair{groupOf(b).empty(), groupOf(b)};
  });
  units_.assign(sorted.begin(), sorted.end());
}

std::vector<UnitParam>::const_iterator UnitManager::find(std::string_view name) const {
  return std::ranges::find(units_, name, nameOf);
}

Outcome<UnitParam> UnitManager::get(std::string_view name) const {
  const auto unit = find(name);
  if (unit == units_.end()) return kNoSuchUnit;
  return *unit;
}

bool UnitManager::hasRoomForGroup(const UnitParam& record, const UnitParam* replaced) const {
  GroupCounter groups;
  for (const UnitParam& unit : units_) {
    if (&unit != replaced) groups.count(unit);
  }
  return groups.count(record);
}

Result UnitManager::add(const UnitParam& record) {
  if (units_.size() == kMaxUnits) return kTooManyUnits;
  if (get(nameOf(record))) return kUnitExists;
  if (!hasRoomForGroup(record, nullptr)) return kTooManyGroups;
  if (Result rc = checkNewRecord(record)) return rc;
  units_.push_back(record);
  return kSuccess;
}

Result UnitManager::changeParameter(std::string_view name, const UnitParam& record) {
  const auto old = find(name);
  if (old == units_.end()) return kNoSuchUnit;
  if (nameOf(record) != name && get(nameOf(record))) return kUnitExists;
  if (Result rc = checkNewRecord(record)) return rc;
  if (!hasRoomForGroup(record, &*old)) return kTooManyGroups;
  units_[static_cast<size_t>(old - units_.begin())] = record;
  return kSuccess;
}

Result UnitManager::remove(std::string_view name) {
  const auto unit = find(name);
  if (unit == units_.end()) return kNoSuchUnit;
  units_.erase(unit);
  return kSuccess;
}

Result UnitManager::outputUnitInfo() const {
  const auto path = createFullName(kRegistryFile);
  if (!path) return path.error();
  // A line edited by hand can hold a record that would be lost, or break the file, when rewritten.
  if (!std::ranges::all_of(units_, survivesRewrite)) return kRegistryInvalid;
  std::string content;
  for (const UnitParam& unit : units_) content += formatLine(unit) + '\n';
  return replaceFile(*path, content) == kSuccess ? kSuccess : kRegistryIoError;
}

Outcome<UnitParam> getUnit(const char* name) {
  if (!name) return kInvalidArgument;
  const auto record = UnitManager::lookUp(name);
  if (record && !Unit::checkAvailableUnitParam(*record)) return kWrongModel;
  return record;
}

Result contactUnit(const UnitParam& record) {
  Unit unit{record};
  for (int ctl = 0; ctl < kControllers; ++ctl) {
    if (!unit.isValidController(ctl)) continue;
    if (Result rc = unit.checkMicroVersion(ctl)) return rc == kUnitMismatch ? kRecordMismatch : rc;
  }
  return kSuccess;
}

}  // namespace qelm
