// What every report of an array's state shares: the check of the array, the file and the header.
#pragma once

#include <array>
#include <optional>
#include <string>

#include <qelm/condition.h>

#include "core/files.h"
#include "files/report_header.h"
#include "unit/unit.h"

namespace qelm {

// An object writes one report.
class ConstituteOutput {
 public:
  ConstituteOutput(const ConstituteOutput&) = delete;
  ConstituteOutput& operator=(const ConstituteOutput&) = delete;
  virtual ~ConstituteOutput() = default;

  // The file is opened once the array has answered and matches its registration. A failure after
  // that leaves what was written so far.
  Result outputFile(const char* name, const char* path);

 protected:
  explicit ConstituteOutput(const char* title) : title_(title) {}

  // Writes what follows the header. It need not check its writes: closing the file does.
  virtual Result outputBody() = 0;

  // For outputBody(). The unit's valid controllers are those that have answered, and the first of
  // them is current.
  Unit& unit() { return *unit_; }
  FileCreate& file() { return file_; }
  const UnitCondition& condition(int ctl) const { return conditions_[ctl]; }
  const UnitCondition& current() const { return conditions_[controllerInUse_]; }

 private:
  Result readCondition(int ctl);
  Result checkArray();
  void outputHeader();
  std::string valueOf(HeaderLine line) const;

  const char* title_;
  std::optional<Unit> unit_;
  FileCreate file_;
  std::array<UnitCondition, kControllers> conditions_{};
  int controllerInUse_ = 0;
};

}  // namespace qelm
