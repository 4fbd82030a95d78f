// One registered array, for the length of one interface call.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include <qelm/condition.h>
#include <qelm/registry.h>

#include "core/result.h"
#include "core/text.h"
#include "link/svp_util.h"
#include "pages/replies/target_status.h"
#include "unit/converter.h"

namespace qelm {

// The cabinets that differ from their model's usual one, by device type.
inline constexpr int kKX220TwoPortCabinet = 3;
inline constexpr int kKX330SmallCabinet = 1;
inline constexpr int kKX440SmallCabinet = 2;

class Unit final : public LinkTarget {
 public:
  static constexpr int kCurrentController = -1;

  // Whether a record describes a unit at all, and whether the interface serves its model.
  static bool checkUnitParam(const UnitParam& record);
  static bool checkAvailableUnitParam(const UnitParam& record) { return record.kx_type != kKX110; }

  // The record has passed checkUnitParam(). Nothing is contacted yet.
  explicit Unit(const UnitParam& record);
  Unit(const Unit&) = delete;
  Unit& operator=(const Unit&) = delete;
  ~Unit() = default;

  // The registration.
  std::string_view getName() const { return textOf(record_.unit_name); }
  std::string_view getGroupName() const { return textOf(record_.group_name); }
  std::string_view getHostName(int ctl) const override;
  InitiatorId getConnectType() const override { return InitiatorId{record_.connect_type}; }
  bool isOnLan() const { return getConnectType() == InitiatorId::LAN; }
  uint16_t getPort() const override { return 2000; }
  Model getKXType() const override { return static_cast<Model>(record_.kx_type); }
  int getConfigure() const { return record_.unit_conf; }
  bool isDual() const { return getConfigure() == QELM_DUAL; }
  int getControllerCount() const { return isDual() ? kControllers : 1; }
  int getAlert() const { return record_.alert; }

  // What a check of the controller has found out; until then, what the model suggests.
  const Revision& getMicro() const override { return micro_[currentController_]; }
  const Revision& getMicro(int ctl) const { return isController(ctl) ? micro_[ctl] : getMicro(); }
  void setMicro(Revision micro) { micro_.fill(micro); }
  const Revision& getFlashMicro(int ctl) const { return flashMicro_[ctl]; }
  bool is128LUMode() const { return getMicro().is128LUMode(); }
  bool isSNMPMode() const { return getMicro().isSNMPMode(); }
  bool isFibreMode() const { return getMicro().isFibreMode(); }
  int getDeviceType() const { return deviceType_; }
  int getMaxRG() const;
  int getMaxLU() const { return maxLU_; }
  void setMaxLU(int count) { maxLU_ = count; }
  int getMaxPort() const;  // host ports per controller

  // The controller that commands go to. A SINGLE unit refuses 1.
  int getCurrentController() const override { return currentController_; }
  Result setCurrentController(int ctl);

  // A controller is valid while it has a host and has not failed in this call.
  bool isValidController(int ctl) const override { return isController(ctl) && valid_[ctl]; }
  void invalidateController(int ctl) { valid_[ctl] = false; }

  // Makes a valid controller current without checking the array; else kInvalidController.
  Result useController(int ctl);

  // Makes a controller current and checks it: 0 or 1 for that one, QELM_ANY_CONTROLLER for the
  // first that answers. This is KX_Initialize().
  Result initializeController(int ctl);

  // Takes revision and device type from a controller's status, and compares model, configuration
  // and controller number with the registration; kUnitMismatch when they differ.
  Result checkMicroVersion(int ctl);
  Result checkMicroVersion(const ModeParam& statusPage, int ctl);
  Result checkMicroVersion(const UnitCondition& condition, int ctl);

  // The three drivers. They run a converter on the given controller, which stays current.
  // The first failure ends each of them; pages already written stay written.
  Result modeSense(StructConverter& converter, int ctl = kCurrentController);
  Result modeSelect(StructConverter& converter, int ctl = kCurrentController);
  Result diagnostic(DiagnosticConverter& converter, int ctl = kCurrentController);

  // For a caller that knows revision and device type without a check of the controller.
  Result modeSense(StructConverter& converter, Revision micro, int deviceType, int ctl);
  Result modeSelect(StructConverter& converter, Revision micro, int deviceType, int ctl);

  Result syncCache();

  // The KXAlertBit word of the array, as that controller sees it.
  Outcome<int> alertCheck(int ctl);

  // Asks the current controller for its target status.
  std::optional<ParamTarget> getParamTarget();

  SVPUtil& getSVPUtil() { return svpUtil_; }

  // For a developer: the unit, and one of its pages, on standard output.
  void printInfo() const;
  Result senseTest(int page, int subPage);

 private:
  Result selectController(int ctl);
  Result bind(StructConverter& converter, Mode mode, Revision micro, int deviceType, int ctl);
  bool matches(const Revision& micro, int controllerCondition, int answering, int ctl) const;
  void setFlashMicro(const Revision& ctl0, const Revision& ctl1);
  void apply128LUMode();

  UnitParam record_;
  std::array<bool, kControllers> valid_;
  int currentController_;
  std::array<Revision, kControllers> micro_;
  std::array<Revision, kControllers> flashMicro_;
  int deviceType_ = 0;
  int scsiIF_ = 0;
  int maxLU_;
  SVPUtil svpUtil_;  // last, because it asks the unit for its controllers
};

// The seconds that a model needs to reboot, and to replace its microcode. The last KX440 that was
// checked sets those of its model, for the whole process.
int getRebootTime(Model model);
int getReplaceTime(Model model);

}  // namespace qelm
