// Reads a system parameter list back.
#pragma once

#include <span>

#include "files/line_reader.h"
#include "files/system_parameters/items.h"

namespace qelm::sysparam {

// An object reads one file.
class ParamFileImport {
 public:
  // The unit has been checked, so that its revision and its ports are known.
  ParamFileImport(const Unit& unit, Vocabulary vocabulary)
      : unit_(unit), vocabulary_(std::move(vocabulary)) {}

  // Fills the record from the array, changes it as the file says, and has the array judge it.
  // Nothing is stored on the array.
  Result getParamData(const char* path, WizardParam& param);

 private:
  Result import(WizardParam& param);
  Result frameResult(Result read) const;
  Result importSeparator(const Label& separator);
  Result importSection(const Section& section);
  Result importGroup(std::span<const Item> group, Result refusal);
  Result importItem(const Item& item, const Line& line, Result refusal);
  Result importTargetId(TargetId& targets);

  const Unit& unit_;
  Vocabulary vocabulary_;
  LineReader lines_{LineReader::Syntax::Items};
  int currentController_ = 0;  // whose section is being read
};

}  // namespace qelm::sysparam
