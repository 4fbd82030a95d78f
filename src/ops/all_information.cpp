#include "ops/all_information.h"

#include "convert/all_information.h"

namespace qelm {
namespace {

// Takes the composite converter through both controllers: first for their conditions, and only
// when these match the registration, for everything else.
class Survey {
 public:
  Survey(Unit& unit, ArrayAllInformation& record)
      : unit_(unit), record_(record), converter_(record) {}

  Result run() {
    for (int ctl = 0; ctl < kControllers; ++ctl) {
      record_.ctrl_condition[ctl] = !unit_.isValidController(ctl);
    }
    if (areBothLost()) return kInvalidController;
    if (Result rc = pass(Sequence::FirstCondition, Sequence::SecondCondition)) return rc;
    return pass(Sequence::FirstSettings, Sequence::SecondSettings);
  }

 private:
  using Sequence = ArrayAllInformationConverter::Sequence;

  // When controller 0 is lost, controller 1 takes its role.
  Result pass(Sequence first, Sequence second) {
    for (int ctl = 0; ctl < kControllers; ++ctl) {
      converter_.setSequenceMode(ctl == 1 && unit_.isValidController(0) ? second : first);
      if (Result rc = getInformation(ctl)) return rc;
      if (first == Sequence::FirstCondition && unit_.isValidController(ctl)) {
        if (Result rc = unit_.checkMicroVersion(record_.unit_conditions[ctl], ctl)) return rc;
      }
    }
    return areBothLost() ? kCannotConnect : kSuccess;
  }

  // Only a controller that cannot be reached at all is passed over.
  Result getInformation(int ctl) {
    if (!unit_.isValidController(ctl)) return kSuccess;
    const Result rc = unit_.modeSense(converter_, ctl);
    if (rc != kCannotConnect) return rc;
    unit_.invalidateController(ctl);
    record_.ctrl_condition[ctl] = 1;
    return kSuccess;
  }

  bool areBothLost() const { return !unit_.isValidController(0) && !unit_.isValidController(1); }

  Unit& unit_;
  ArrayAllInformation& record_;
  ArrayAllInformationConverter converter_;
};

}  // namespace

Result getAllInformation(Unit& unit, ArrayAllInformation& record) {
  return Survey{unit, record}.run();
}

}  // namespace qelm
