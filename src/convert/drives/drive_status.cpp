#include "convert/drives/drive_status.h"

#include <algorithm>
#include <optional>

#include "pages/drives/drive_configuration.h"
#include "pages/drives/spare_drives.h"
#include "pages/status/status.h"
#include "unit/unit.h"

namespace qelm {
namespace {

// The drive statuses of page 0x33. Bit 0 says that a drive is mounted.
enum DriveStatus {
  kEmpty = 0,
  kMounted = 1,
  kMemberUnmounted = 8,
  kMemberReady = 9,
  kMemberDetached = 11,
  kMemberWaiting = 13,
};

// The bits of a position's configuration on page 0x30.
constexpr int kInUse = 0x10;
constexpr int kSpare = 0x40;
constexpr int kEquipped = 0x80;

// The spare modes of that page under which a spare has a state.
constexpr int kSparesActive = 1;
constexpr int kSparesUndefined = 4;

// Sets of bits in a position's data status.
constexpr int kDataPending = 0x7E;
constexpr int kMemberRebuilding = 0x48;
constexpr int kSpareCopying = 0x12;
constexpr int kSpareRebuilding = 0x60;
constexpr int kReplacesSpare = 0x8000;

struct Geometry {
  int rows;
  int ports;
};

// What a spare is doing: the drive that it stands in for, and that drive's data status.
struct Restoration {
  int status = ModeParam33::kNoStatus;
  std::optional<DrivePosition> of;
};

KXDriveState workingSpareState(int restoration) {
  if (restoration == ModeParam33::kNoStatus) return QELM_DRIVE_STANDBY;
  if (restoration & (kReplacesSpare | kSpareCopying)) return QELM_DRIVE_RECONSTRUCTING;
  return restoration & kSpareRebuilding ? QELM_DRIVE_SPARE_RECONSTRUCTING : QELM_DRIVE_STANDBY;
}

// L is the column of the page layouts: up to the KX220, the KX330, the KX440.
template <int L>
class DriveReader {
 public:
  explicit DriveReader(Pages pages) : pages_(pages), roles_{*pages[0]}, status_{*pages[1]} {}

  void read(DriveList drives) const {
    const auto [rows, ports] = geometry();
    std::ranges::fill(drives, DiskDrive{});
    for (int i = 0; i < rows * ports; ++i) setDiskDrive(drives[i], i / ports, i % ports);
    if constexpr (kIsKX440) {
      DiskDrive& missing = drives[kKX440MissingPosition.port];
      missing.mount = QELM_NO_DRIVE_POSITION;
      missing.attribute = QELM_DRIVE_UNUSED;
      missing.drv_state = QELM_DRIVE_NONE;
    }
  }

 private:
  static constexpr bool kHasFixedSpares = L == 0;
  static constexpr bool kIsKX440 = L == 2;

  Geometry geometry() const {
    if constexpr (kIsKX440) return {std::min(roles_.getNumberOfRows(), kKX440Rows), kKX440Ports};
    if (kHasFixedSpares) return {6, 6};
    return status_.getDeviceType() == kKX330SmallCabinet ? Geometry{1, 12} : Geometry{10, 10};
  }

  void setDiskDrive(DiskDrive& drive, int row, int port) const {
    drive.port_no = port;
    drive.row_no = row;
    const int mount = status_.getDriveStatus(row, port) & kMounted;
    if (roles_.isSpareDisk(row, port)) {
      drive.mount = mount;
      setSpare(drive, row, port);
    } else if (roles_.isUsedDataDisk(row, port)) {
      const bool inUse = roles_.getDriveConfiguration(row, port) & kInUse;
      drive.mount = mount;
      drive.attribute = inUse ? QELM_DRIVE_DATA : QELM_DRIVE_UNUSED;
      drive.drv_state = dataDriveState(row, port);
    }
  }

  void setSpare(DiskDrive& drive, int row, int port) const {
    const Restoration restoration = getRestoStatus({row, port});
    const int spares = roles_.getNumberOfSpareDiskDrives();
    // A KX220's only spare is the one in row 0.
    if (spares != 0 && !(roles_.getKXType() == kKX220 && spares == 1 && row == 1)) {
      drive.attribute = QELM_DRIVE_SPARE;
      drive.drv_state = spareDiskDriveState(row, port, restoration.status);
    }
    if (restoration.of) {
      drive.spare_of_disk_row = restoration.of->row;
      drive.spare_of_disk_port = restoration.of->port;
    }
  }

  KXDriveState dataDriveState(int row, int port) const {
    const int configuration = roles_.getDriveConfiguration(row, port);
    const int data = status_.getDataStatus(row, port);
    const bool rebuilding = data & kMemberRebuilding;
    switch (status_.getDriveStatus(row, port)) {
      case kMounted: return configuration != 0 ? QELM_DRIVE_UNDEFINED : QELM_DRIVE_DETACHED;
      case kMemberUnmounted: {
        const bool lost = (configuration & (kEquipped | kInUse)) == kInUse && (data & kDataPending);
        return lost ? QELM_DRIVE_MISSING : QELM_DRIVE_UNMOUNTED;
      }
      case kMemberReady:
        return kIsKX440 && rebuilding ? QELM_DRIVE_RECONSTRUCTING : QELM_DRIVE_NORMAL;
      case kMemberDetached: return QELM_DRIVE_DETACHED;
      case kMemberWaiting: return rebuilding ? QELM_DRIVE_RECONSTRUCTING : QELM_DRIVE_STANDBY;
      default: return QELM_DRIVE_NONE;
    }
  }

  KXDriveState spareDiskDriveState(int row, int port, int restoration) const {
    const int mode = roles_.getSpareDiskMode();
    const int status = status_.getDriveStatus(row, port);
    if (status == kEmpty && mode == kSparesActive) return QELM_DRIVE_MISSING;
    if (status == kMounted && mode == kSparesUndefined) return QELM_DRIVE_UNDEFINED;
    if (status != kMounted || mode != kSparesActive) return QELM_DRIVE_NONE;
    switch (roles_.getDriveConfiguration(row, port)) {
      case kSpare: return QELM_DRIVE_DETACHED;
      case kEquipped: return QELM_DRIVE_UNDEFINED;
      case kEquipped | kSpare: return workingSpareState(restoration);
      default: return QELM_DRIVE_NONE;
    }
  }

  Restoration getRestoStatus(DrivePosition spare) const {
    if constexpr (kHasFixedSpares) {
      const auto [status, row, port] = status_.getRestoStatus(spare.row);
      if (row == ModeParam33::kNoPosition || port == ModeParam33::kNoPosition) return {status};
      return {status, DrivePosition{row, port}};
    } else {
      const auto of = SpareDrivePage<kIsKX440>{*pages_[2]}.getRecoveryPosition(spare);
      if (!of) return {};
      const int replacesSpare = roles_.isSpareDisk(of->row, of->port) ? kReplacesSpare : 0;
      return {status_.getDataStatus(of->row, of->port) + replacesSpare, of};
    }
  }

  Pages pages_;
  DriveConfigurationPage<L> roles_;
  StatusPage<L> status_;
};

class DriveStatusConverter final : public StructConverter {
 public:
  explicit DriveStatusConverter(DriveList drives) : drives_(drives) {}

  std::vector<PageId> getPages() const override {
    if (getKXType() < kKX330) return {kDriveConfigurationPage, kStatusPage};
    return {kDriveConfigurationPage, kStatusPage, kSpareDrivePage};
  }

  Result paramToStruct(Pages pages) override {
    switch (pages[0]->getKXType()) {
      case kKX440: DriveReader<2>{pages}.read(drives_); break;
      case kKX330: DriveReader<1>{pages}.read(drives_); break;
      default: DriveReader<0>{pages}.read(drives_); break;
    }
    return kSuccess;
  }

 private:
  DriveList drives_;
};

}  // namespace

ConverterPtr DiskDriveConverter::create(DriveList drives) {
  return std::make_unique<DriveStatusConverter>(drives);
}

}  // namespace qelm
