/*
 * Runs the steps that lead to a report file. outputFile() looks the unit up by name, asks both
 * controllers for their condition, chooses one, and only then opens the file, writes the header
 * and lets the derived class write the body. The header and the body read what checkArray() has
 * stored in conditions_ and controllerInUse_, so it has to succeed first.
 */
#include "files/constitute_output.h"

#include "convert/status/unit_condition.h"
#include "unit/unit_manager.h"

namespace qelm {

Result ConstituteOutput::outputFile(const char* name, const char* path) {
  if (!name || !path) return kInvalidArgument;
  const Outcome<UnitParam> record = getUnit(name);
  if (!record) return record.error();
  unit_.emplace(*record);
  if (Result rc = checkArray()) return rc;

  if (Result rc = file_.fileOpen(path, "w")) return rc;
  outputHeader();
  const Result written = outputBody();
  const Result closed = file_.fileClose();
  // The file is closed even after a failed body, and the body's error takes precedence over that
  // of closing.
  return written ? written : closed;
}

Result ConstituteOutput::readCondition(int ctl) {
  if (!unit_->isValidController(ctl)) return kInvalidController;
  const ConverterPtr converter =
      UnitConditionConverter::create(conditions_[ctl], unit_->getKXType());
  const Result rc = unit_->modeSense(*converter, ctl);
  // From here on the unit's valid controllers are only those whose condition was read.
  if (rc) unit_->invalidateController(ctl);
  return rc;
}

Result ConstituteOutput::checkArray() {
  const Result first = readCondition(0);
  const Result second = readCondition(1);
  // When neither answers, controller 1's error is returned, unless that controller is merely not
  // valid; then controller 0's says more.
  if (first && second) return second == kInvalidController ? first : second;

  controllerInUse_ = first ? 1 : 0;
  if (Result rc = unit_->setCurrentController(controllerInUse_)) return rc;
  return unit_->checkMicroVersion(current(), controllerInUse_);
}

void ConstituteOutput::outputHeader() {
  file_.printFormat("%s\n\n", title_);
  for (const HeaderLine line : headerLinesOf(unit_->getKXType())) {
    file_.printFormat("%s : %s\n", keyOf(line), valueOf(line).c_str());
  }
  file_.print("\n");
}

std::string ConstituteOutput::valueOf(HeaderLine line) const {
  const Model model = unit_->getKXType();
  switch (line) {
    case HeaderLine::Name: return std::string{unit_->getName()};
    case HeaderLine::Date: return reportDate(" ") + ' ';  // the format has this blank
    case HeaderLine::Revision: return std::string{textOf(current().micro)};
    case HeaderLine::FlashRevision:  // controller 0's, whichever controller answered
      // The comparison begins with the model digit, here '4': a higher digit passes and a lower
      // one fails whatever the version, and only an equal digit lets the version decide.
      if (model != kKX330 && !unit_->getMicro().isAtLeast("0404")) return "";
      return std::string{textOf(current().ctl0_flush)};
    case HeaderLine::Type: return model == kKX440 ? "KX440" : model == kKX330 ? "KX330" : "";
    case HeaderLine::Serial: return std::string{textOf(current().serial)};
  }
  return "";
}

}  // namespace qelm
