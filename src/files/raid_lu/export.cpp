#include "files/raid_lu/export.h"

#include <cinttypes>

#include "convert/drives/drive_information.h"
#include "convert/drives/drive_status.h"
#include "convert/settings/remote_path.h"
#include "convert/status/shown_size.h"
#include "convert/storage/lu_page_choice.h"
#include "convert/wizard/wizard_param.h"
#include "files/raid_lu/format.h"
#include "files/raid_lu/hardware_sections.h"
#include "files/raid_lu/storage_lists.h"

namespace qelm {
namespace {

using namespace raid_lu;

std::string sizeText(uint32_t blocks) {
  const auto [unit, whole, tenths] = shownSizeOf(blocks, QELM_FITTING_UNIT);
  return formatText("%7d.%d %s", whole, tenths, unit == QELM_MEGABYTES ? "MB" : "GB");
}

std::string luStatusText(Model model, const LogicalUnit& lu) {
  const std::string word = wordFor(formatOf(model).luStatuses, lu.status, "");
  const bool invalidated = model == kKX440 && lu.lu_valid == QELM_LU_INVALIDATED &&
                           lu.status != QELM_LU_DETACHED && !word.empty();
  return invalidated ? "Invalidated(" + word + ')' : word;
}

const char* driveStatusWord(Model model, const DiskDrive& drive) {
  // clang-format off
  static constexpr struct { const char *spare, *data, *dataKX440; } kWords[] = {
      {"Undefine", "Undefine", "Undefine"},  // by KXDriveState / 2
      {"",         "",         "Standby"},
      {"",         "Undefine", "Undefine"},
      {"",         "Normal",   "Normal"},
      {"Recon.",   "Undefine", "Undefine"},
      {"Recon.",   "Recon.",   "Recon."},
      {"Standby",  "Standby",  "Standby"},
      {"Detach",   "Detach",   "Detach"},
      {"Detach",   "Detach",   "Detach"},
  };
  // clang-format on
  const int state = drive.drv_state >> 1;
  if (!inRange(state, 0, std::ssize(kWords) - 1)) return kUnknownWord;
  if (drive.attribute == QELM_DRIVE_SPARE) return kWords[state].spare;
  return model == kKX440 ? kWords[state].dataKX440 : kWords[state].data;
}

// Each section is written as soon as it has been read.
class Report final : public ConstituteOutput {
 public:
  Report() : ConstituteOutput(kTitle) {}

 private:
  Result outputBody() override {
    model_ = unit().getKXType();
    if (model_ == kKX440) {
      const std::string name{unit().getName()};
      if (Result rc{KX_GetUnitInformation(name.c_str(), &information_)}) return rc;
    }
    extent_ = extentOf(unit(), information_);

    if (Result rc = outputRGInformation()) return rc;
    if (Result rc = outputLUInformation()) return rc;
    if (Result rc = outputDriveInformation()) return rc;
    outputHardware(file(),
                   {unit(), {&condition(0), &condition(1)}, current(), information_.p_info});
    return outputRemotePaths();
  }

  Result outputRGInformation() {
    if (Result rc = lists_.readGroups(unit())) return rc;
    const auto [first, second] = formatOf(model_).raidColumns;
    file().printFormat("%s\n%s\n%s\n", kRaidSection, first, second);
    for (int i = 0; i < extent_.groups; ++i) {
      if (lists_.groups[i].width != 0) {
        outputGroup(lists_.groups[i]);
      } else if (model_ != kKX440) {
        file().printFormat("%-2d     %s\n", i, kNoGroup);
      }
    }
    endSection();
    return kSuccess;
  }

  void outputGroup(const RaidGroup& group) {
    const char* level = getRaidLevelString(group.level);
    if (model_ == kKX440) {
      file().printFormat(
          "%2d     %-3s     %2d        %2d            %2d              %3d        %13" PRIu64 "\n",
          group.rgnum, level, group.row, group.port, group.width, group.depth,
          uint64_t{group.rest_h} << 32 | group.rest);
    } else if (model_ == kKX330) {
      file().printFormat(
          "%-2d     %-3s     %-2d        %-2d          %3d              %3d          %10" PRIu32
          "\n",
          group.rgnum, level, group.row, group.port, group.width, group.depth, group.rest);
    } else {
      file().printFormat("%-2d      %-3s    %d    %d     %d       %d\n", group.rgnum, level,
                         group.row, group.port, group.width, group.depth);
    }
  }

  const char* getRaidLevelString(int level) const {
    return wordFor(formatOf(model_).levels, level, kNoGroup);
  }

  Result outputLUInformation() {
    const Outcome<int> leading = lists_.readLus(unit());
    if (!leading) return leading.error();
    const bool allowsGaps = unit().getMicro().isAtLeast(kFreeLuNumbersSince);

    file().printFormat("%s\n%s\n", kLuSection, formatOf(model_).luColumns);
    int behindLast = 0;
    for (const LogicalUnit& lu : std::span{lists_.lus}.first(allowsGaps ? extent_.lus : *leading)) {
      if (lu.status == QELM_LU_UNDEFINED) continue;
      outputLu(lu);
      behindLast = lu.luNumber + 1;
    }
    if (model_ != kKX440 && behindLast < extent_.lus) {
      file().printFormat(" %s\n", afterLine(behindLast).c_str());
    }
    endSection();
    return kSuccess;
  }

  void outputLu(const LogicalUnit& lu) {
    const int statusWidth = model_ == kKX440 ? 22 : 9;
    const char* level = inRange(lu.rgNumber, 0, QELM_MAX_RAID_GROUPS - 1)
                            ? getRaidLevelString(lists_.groups[lu.rgNumber].level)
                            : kNoGroup;
    file().printFormat("%5d %10" PRIu32 "  %-*s   %5d  %d      %d      %2d  %-3s   %s\n",
                       lu.luNumber, lu.capacity, statusWidth, luStatusText(model_, lu).c_str(),
                       lu.staging, lu.currentCTL, lu.defaultCTL, lu.rgNumber, level,
                       sizeText(lu.capacity).c_str());
  }

  Result outputDriveInformation() {
    if (Result rc = unit().modeSense(*DiskDriveConverter::create(drives_))) return rc;
    if (Result rc = unit().modeSense(*DiskDriveAllInfoConverter::create(driveInfo_))) return rc;
    if (model_ == kKX220) {
      if (!unit().getMicro().isAtLeast("0408")) return kSuccess;
      const auto converter = WizardParamConverter::create(wizardParam_, WizardMode::Read);
      if (Result rc = unit().modeSense(*converter)) return rc;
    }

    file().printFormat("%s\n%s\n", kDriveSection, formatOf(model_).driveColumns);
    for (int row = 0; row < extent_.rows; ++row) {
      for (int port = 0; port < extent_.ports; ++port) outputPosition(row, port);
    }
    endSection();
    return kSuccess;
  }

  void outputPosition(int row, int port) {
    const DiskDrive& drive = drives_[row * extent_.drivesPerRow + port];
    if (model_ == kKX440) {
      const bool neverUsed = drive.mount == 0 && drive.drv_state / 2 == 0;
      if (drive.mount == QELM_NO_DRIVE_POSITION || neverUsed) return;
      file().printFormat("Unit%-2d,HDU%-2d ", row, port);
    } else if (model_ == kKX330) {
      file().printFormat("Unit%d,HDU%-2d ", row, port);
    } else {
      file().printFormat("Row%d,Port%d  ", row, port);
    }

    if (drive.mount != 0) {
      outputDrive(row, drive, driveInfo_[row * extent_.recordsPerRow + port]);
    } else if (model_ == kKX440) {
      file().printFormat("%s %50s %9s\n", kNoDriveWord, "", driveStatusWord(model_, drive));
    } else {
      file().printFormat("%s\n", kNoDriveWord);
    }
  }

  void outputDrive(int row, const DiskDrive& drive, const DiskDriveInformation& identity) {
    const std::string capacity = getDriveCapacity(row, drive, identity);
    const char* status = driveStatusWord(model_, drive);
    file().printFormat("%-9.8s   %-17.16s  ", identity.vendor, identity.product);
    if (model_ == kKX440) {
      file().printFormat("  %-5.4s             %5s   %9s\n", identity.revision, capacity.c_str(),
                         status);
    } else if (model_ == kKX330) {
      file().printFormat("  %-5.4s            %5s   %10s\n", identity.revision, capacity.c_str(),
                         status);
    } else {
      file().printFormat("%-5.4s            %8s     %s\n", identity.revision, capacity.c_str(),
                         status);
    }
  }

  // A KX220 knows capacities by row, not by drive.
  std::string getDriveCapacity(int row, const DiskDrive& drive,
                               const DiskDriveInformation& identity) const {
    const Words words = formatOf(model_).capacities;
    if (model_ != kKX220) return wordFor(words, identity.lastLBA, kUnknownWord);
    const WZDriveCapacity& set = wizardParam_.drive_capacity;
    const uint32_t lastLBA = drive.attribute == QELM_DRIVE_SPARE ? set.spare : set.row[row];
    const char* word = wordFor(words, lastLBA, nullptr);
    return word ? word : formatText("%08" PRIX32, lastLBA);
  }

  void endSection() {
    if (model_ == kKX440) file().printFormat("\n%s\n", kEndLine);
    file().print("\n");
  }

  // Before the KX440, whatever failure is taken to mean that the array has no remote paths.
  Result outputRemotePaths() {
    ZelkSrcInfo link{};
    const Result rc = unit().modeSense(*ReferZelkConverter::create(link));
    if (rc) return model_ == kKX440 && rc != kSenseNoFeature ? rc : kSuccess;
    if (model_ != kKX220 && link.zelksrc_option == 1) {
      outputRemotePathInformation(file(), link.arrayunit[0]);
    }
    return kSuccess;
  }

  Model model_ = kUnknownModel;
  UnitInformation information_{};  // of a KX440
  WizardParam wizardParam_{};      // of a KX220
  Extent extent_{};
  StorageLists lists_;
  std::array<DiskDrive, QELM_MAX_DRIVES> drives_{};
  std::array<DiskDriveInformation, QELM_MAX_DRIVES> driveInfo_{};
};

}  // namespace

std::unique_ptr<ConstituteOutput> RGConstitute::create() { return std::make_unique<Report>(); }

}  // namespace qelm
