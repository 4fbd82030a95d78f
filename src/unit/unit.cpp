#include "unit/unit.h"

#include <atomic>
#include <cstdio>

#include "link/svp_commands.h"
#include "pages/status/status.h"
#include "unit/alert_bits.h"

namespace qelm {
namespace {

struct ModelLimits {
  int raidGroups;
  int logicalUnits;
};

// These tables are indexed by model.
constexpr ModelLimits kLimits[] = {{4, 16}, {6, 64}, {20, 64}, {45, 512}};
std::atomic<int> rebootTimes[] = {120, 120, 120, 180};
std::atomic<int> replaceTimes[] = {60, 60, 60, 80};

// A controller that is not ready yet is there all the same: it is not given up for the other.
bool hasAnswered(Result rc) { return rc == kSuccess || rc == kSenseNotReady; }

}  // namespace

int getRebootTime(Model model) { return rebootTimes[model]; }
int getReplaceTime(Model model) { return replaceTimes[model]; }

bool Unit::checkUnitParam(const UnitParam& record) {
  const InitiatorId link{record.connect_type};
  const bool hasCtl0 = record.ctl0[0] != '\0';
  const bool hasCtl1 = record.ctl1[0] != '\0';
  const bool hostsFit = (record.unit_conf == QELM_SINGLE && hasCtl0 && !hasCtl1) ||
                        (record.unit_conf == QELM_DUAL && (hasCtl0 || hasCtl1));
  return record.unit_name[0] != '\0' && isTerminated(record.unit_name) &&
         isTerminated(record.group_name) && inRange(record.kx_type, kKX110, kKX440) && hostsFit &&
         (link == InitiatorId::LAN || link == InitiatorId::RS232C || link == InitiatorId::None);
}

Unit::Unit(const UnitParam& record)
    : record_(record),
      valid_{record.ctl0[0] != '\0', record.ctl1[0] != '\0'},
      currentController_(valid_[0] ? 0 : 1),
      micro_{Revision::assumedFor(getKXType()), Revision::assumedFor(getKXType())},
      maxLU_(kLimits[getKXType()].logicalUnits),
      svpUtil_(*this) {}

std::string_view Unit::getHostName(int ctl) const {
  return textOf(ctl == 0 ? record_.ctl0 : record_.ctl1);
}

int Unit::getMaxRG() const { return kLimits[getKXType()].raidGroups; }

int Unit::getMaxPort() const {
  switch (getKXType()) {
    case kKX220: return isFibreMode() || deviceType_ == kKX220TwoPortCabinet ? 2 : 4;
    case kKX330: return isFibreMode() && deviceType_ != kKX330SmallCabinet ? 2 : 1;
    case kKX440: return deviceType_ == kKX440SmallCabinet ? 1 : 2;
    default: return 1;
  }
}

Result Unit::setCurrentController(int ctl) {
  if (!isController(ctl) || (ctl == 1 && !isDual())) return kInvalidController;
  currentController_ = ctl;
  return kSuccess;
}

Result Unit::useController(int ctl) {
  return isValidController(ctl) ? setCurrentController(ctl) : kInvalidController;
}

// Odd numbers are kept for compatibility: above 1 acts as 1, below -1 checks both controllers.
Result Unit::initializeController(int ctl) {
  currentController_ = 0;
  if (isValidController(0) && ctl <= 0) {
    const Result rc = checkMicroVersion(0);
    if (ctl == 0 || !isValidController(1) || rc == kUnitMismatch) return rc;
    if (!hasAnswered(rc)) {
      invalidateController(0);
    } else if (ctl == QELM_ANY_CONTROLLER) {
      return rc;
    }
  }
  if (isDual()) currentController_ = 1;
  if (ctl == 0 || !isValidController(1)) return kInvalidController;
  const Result rc = checkMicroVersion(1);
  if (!hasAnswered(rc)) invalidateController(1);
  return rc;
}

Result Unit::checkMicroVersion(int ctl) {
  if (!isController(ctl)) return kInvalidController;
  static_cast<void>(setCurrentController(ctl));  // a SINGLE unit stays with controller 0
  const auto page = svpUtil_.modeSense(kStatusPage);
  if (!page) return page.error();
  if (Result rc = checkMicroVersion(**page, ctl)) return rc;
  apply128LUMode();
  return kSuccess;
}

Result Unit::checkMicroVersion(const ModeParam& statusPage, int ctl) {
  return visitStatusPage(statusPage, [&](auto status) {
    micro_[currentController_] = Revision{status.getCurrentSystemVersion()};
    deviceType_ = status.getDeviceType();
    setFlashMicro(Revision{status.getFlashMicrocodeVersion(0)},
                  Revision{status.getFlashMicrocodeVersion(1)});
    if (!matches(getMicro(), status.getControllerCondition(), status.getControllerNumber(), ctl)) {
      return kUnitMismatch;
    }
    if (getKXType() == kKX440) {
      if (const int seconds = status.getKXRebootTime()) rebootTimes[kKX440] = seconds;
      if (const int seconds = status.getKXReplaceTime()) replaceTimes[kKX440] = seconds;
    }
    return kSuccess;
  });
}

Result Unit::checkMicroVersion(const UnitCondition& condition, int ctl) {
  setFlashMicro(textOf(condition.ctl0_flush), textOf(condition.ctl1_flush));
  const Revision micro = textOf(condition.micro);
  if (!matches(micro, condition.controller_condition, condition.ctl_num, ctl)) return kUnitMismatch;
  setMicro(micro);
  apply128LUMode();
  deviceType_ = static_cast<unsigned char>(condition.device_type);
  return kSuccess;
}

// Only from the KX330 on does a controller know its own number.
bool Unit::matches(const Revision& micro, int controllerCondition, int answering, int ctl) const {
  const bool dual = (controllerCondition & kDualConfiguration) != 0;
  return microToKXType(micro) == getKXType() && dual == isDual() &&
         (getKXType() < kKX330 || answering == ctl);
}

void Unit::setFlashMicro(const Revision& ctl0, const Revision& ctl1) {
  const bool reported = getKXType() == kKX330 || getMicro().isAtLeast("0404");
  flashMicro_ = {reported ? ctl0 : Revision{}, reported ? ctl1 : Revision{}};
}

void Unit::apply128LUMode() {
  if (is128LUMode()) maxLU_ = 128;
}

Result Unit::syncCache() {
  SVPSyncCache command;
  return svpUtil_.startConnection(command);
}

Outcome<int> Unit::alertCheck(int ctl) {
  static_cast<void>(setCurrentController(ctl));  // another number asks the current controller
  const auto status = svpUtil_.modeSense(kStatusPage);
  if (!status) return status.error();
  if (Result rc = checkMicroVersion(**status, ctl)) return rc;
  const auto warnings = svpUtil_.modeSense(kWarningPage);
  if (!warnings) return warnings.error();
  return alertBits(ModeParam39{**warnings});
}

std::optional<ParamTarget> Unit::getParamTarget() {
  SVPTargetStatus request;
  if (svpUtil_.startConnection(request) != kSuccess) return std::nullopt;
  auto reply = request.getParam();
  if (!reply) return std::nullopt;

  ParamTarget target{std::move(*reply)};
  scsiIF_ = target.getSCSIInterface();
  if (getKXType() == kKX220) micro_[currentController_] = Revision{target.getRevision()};
  maxLU_ = kLimits[getKXType()].logicalUnits;
  return target;
}

void Unit::printInfo() const {
  constexpr const char* kCabinets[] = {"type 0", "type 1", "type 2", "type 3"};
  std::printf("name: [%s]\nctl0: %s\nctl1: %s\n", record_.unit_name, record_.ctl0, record_.ctl1);
  std::printf("port: %d\n", getPort());
  std::printf("conf: %d: %s\n", getConfigure(), isDual() ? "DUAL" : "SINGLE");
  // Every later model is called a KX220 here, as it always was.
  std::printf("kxType: %d: %s\n", getKXType(), getKXType() == kKX110 ? "KX110" : "KX220");
  std::printf("initID: %d\n", record_.connect_type);
  std::printf("micro: \"%s\"\n", micro_[0].c_str());
  std::printf("scsiIF: %d\n", scsiIF_);
  if (inRange(deviceType_, 0, std::ssize(kCabinets) - 1)) {
    std::printf("deviceType: %d: %s\n", deviceType_, kCabinets[deviceType_]);
  }
  std::printf("ctlValid: %d, %d\n", valid_[0], valid_[1]);
}

Result Unit::senseTest(int page, int subPage) {
  std::printf("senseTest: 0x%x\n", page);
  const auto read = svpUtil_.modeSense({page, subPage});
  if (read) (*read)->printInfo();
  return read.error();
}

}  // namespace qelm
