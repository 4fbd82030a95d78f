#include "convert/host_access/target_id_system.h"

#include "convert/host_access/target_id.h"
#include "pages/host_access/host_ports.h"

namespace qelm {
namespace {

class SystemTargets : public StructConverter {
 public:
  std::vector<PageId> getPages() const override {
    if (is128LUMode()) return {kTargetMappingPageEx};
    if (isFibreMode()) return {kHostPortPage};
    return {kSystemPage, kHostPortPage};
  }

 protected:
  // The page of the 128-LU mode has no place for the target IDs of SCSI ports.
  bool hasTargets() const { return isFibreMode() || !is128LUMode(); }

  TargetLimits getLimits() const { return {getMaxPort(), getMaxLU(), isFibreMode()}; }

  // Calls `visit` with page 0x3B, where there is one, and the page of the mapping.
  Result visitPages(Pages pages, auto visit) const {
    if (is128LUMode()) return visit(std::optional<ModeParam3B>{}, ModeParam3E28{*pages[0]});
    if (isFibreMode()) return visit(std::optional<ModeParam3B>{}, ModeParam38{*pages[0]});
    return visit(std::optional{ModeParam3B{*pages[0]}}, ModeParam38{*pages[1]});
  }

 private:
  bool is128LUMode() const { return getMicro().is128LUMode(); }
};

class TargetReader final : public SystemTargets {
 public:
  TargetReader(TargetId& current, TargetId& reserved) : current_(current), reserved_(reserved) {}

  Result paramToStruct(Pages pages) override {
    if (!hasTargets()) return kSuccess;
    return visitPages(pages, [&](auto scsi, auto mapping) {
      const auto read = [&](TargetSet set, TargetId& record) {
        const TargetIdParserSystem parser{scsi, mapping, set};
        TargetIdConverter{parser, getLimits()}.paramToStruct(record);
      };
      read(TargetSet::Current, current_);
      read(TargetSet::Reserved, reserved_);
      return kSuccess;
    });
  }

 private:
  TargetId& current_;
  TargetId& reserved_;
};

class TargetWriter final : public SystemTargets {
 public:
  TargetWriter(const TargetId& settings, bool fdBackup)
      : settings_(settings), fdBackup_(fdBackup ? kFDBackup : 0) {}

  Result structToParam(Pages pages) override {
    if (!hasTargets()) return kWrongMode;
    return visitPages(pages, [&](auto scsi, auto mapping) {
      if (scsi) scsi->setFDBackup(fdBackup_);
      mapping.setFDBackup(fdBackup_);
      mapping.setCtrlMode(settings_.ctrl_flag);
      const TargetIdParserSystem parser{scsi, mapping, TargetSet::Reserved};
      return TargetIdConverter{parser, getLimits()}.structToParam(settings_);
    });
  }

 private:
  const TargetId& settings_;
  int fdBackup_;
};

}  // namespace

ConverterPtr TargetIdSystemConverter::create(TargetId& current, TargetId& reserved) {
  return std::make_unique<TargetReader>(current, reserved);
}

ConverterPtr TargetIdSystemConverter::createWriter(const TargetId& settings, bool fdBackup) {
  return std::make_unique<TargetWriter>(settings, fdBackup);
}

}  // namespace qelm
