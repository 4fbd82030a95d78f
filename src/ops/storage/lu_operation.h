// Reading and changing logical units, whichever way the model keeps them.
#pragma once

#include <functional>
#include <memory>

#include "convert/storage/lu_table.h"
#include "pages/storage/lu_definition.h"
#include "unit/unit.h"

namespace qelm {

// This class asks for one logical unit after the other, as a KX220 demands; the later models'
// operation reads their table instead. It keeps nothing: every call reads the array afresh.
// A number beyond the model's gives kInvalidArgument, an LU that is not defined kNoSuchLu.
class LogicalUnitOperation {
 public:
  // The unit has been checked (see Unit::initializeController), and must outlive the operation.
  static std::unique_ptr<LogicalUnitOperation> createLogicalUnitOperation(Unit& unit);

  explicit LogicalUnitOperation(Unit& unit) : unit_(unit) {}
  LogicalUnitOperation(const LogicalUnitOperation&) = delete;
  LogicalUnitOperation& operator=(const LogicalUnitOperation&) = delete;
  virtual ~LogicalUnitOperation() = default;

  // Gives the number of LUs before the first gap; a KX440 gives its limit. A table fills the whole
  // list, also behind a gap, whereas a KX220 writes no record behind the first undefined one.
  virtual Outcome<int> getLogicalUnits(LuList lus);
  virtual Result getLogicalUnit(int lun, LogicalUnit& lu);
  virtual Outcome<int> getLUCount();
  virtual Outcome<int> getLastLuNumber();

  // The LU's KXLuStatus. Where page 0x37 is asked, an undefined LU is a status like any other.
  virtual Outcome<int> getLUCondition(int lun);

  // Whether a new LU may take the number.
  virtual Result luNumberCheck(int lun);

  Result addLogicalUnit(LogicalUnit& lu);
  Result luExtension(int lun, uint32_t size);
  Result luStaging(int lun, int staging);
  Result luControllerChange(int lun);
  Result removeLU();  // the last one
  Result removeLUAll();

 protected:
  // Page 0x31 of an LU that is defined, and its record.
  virtual Outcome<ModePage> getModeParam31(int lun, LogicalUnit& lu);

  Outcome<ModePage> readDefinition(int lun);

  Unit& unit_;

 private:
  Result changeDefinition(int lun,
                          const std::function<void(ModeParam31, const LogicalUnit&)>& edit);
};

inline bool isLuNumber(const Unit& unit, int lun) { return inRange(lun, 0, unit.getMaxLU() - 1); }

// For a developer: a list of QELM_MAX_LUS records on standard output; nothing for a null one.
void printLogicalUnit(const LogicalUnit* lus);

}  // namespace qelm
