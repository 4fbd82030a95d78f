#include "convert/drives/reconstruction.h"

#include "pages/drives/reconstruction.h"
#include "pages/drives/spare_drives.h"

namespace qelm {
namespace {

// The page's mode for each of the record's.
constexpr int kDRCModes[] = {0x2, 0x3, 0xB};

int restorationMode(int drcMode) {
  if (!testBit(drcMode, 1)) return QELM_NO_RESTORATION_MODE;
  if (!testBit(drcMode, 0)) return 0;
  return testBit(drcMode, 3) ? 2 : 1;
}

// The page's ratio means something only while a reconstruction is under way.
int progressRatio(int statusCode, int reported) {
  switch (statusCode) {
    case 0: return 0;
    case 1:
    case 2: return 100;
    case 4:
    case 8: return reported;
    default: return -1;
  }
}

template <int L>
DriveReconstructInformation readReconstruction(const ReconstructionPage<L>& page,
                                               const ModeParam& spares, DrivePosition drive) {
  const DrivePosition rebuilt{page.getUnitNumber(), page.getHduNumber()};
  const bool valid =
      drive == rebuilt || SpareDrivePage<L>{spares}.getRecoveryPosition(drive) == rebuilt;
  const int status = page.getReconstructStatusCode();
  const int ratio = page.getReconstructProgressRatio();
  return {.valid = valid,
          .status_code = status,
          .progress_ratio = valid ? progressRatio(status, ratio) : ratio,
          .hdu_no = rebuilt.port,
          .unit_no = rebuilt.row};
}

}  // namespace

Result DiskDriveRestorationConverter::paramToStruct(const ModeParam& page) {
  const ModeParam36 layout{page};
  record_ = {.mode = restorationMode(layout.getDRCMode()),
             .restoration = layout.getACBINH(),
             .dynamic_sparing = layout.getDYNASPAE(),
             .interval = layout.getIntervalTime(),
             .unit_size = layout.getRecoveryUnitBlocks()};
  return kSuccess;
}

Result DiskDriveRestorationConverter::structToParam(ModeParam& page) {
  if (!inRange(record_.mode, 0, std::ssize(kDRCModes) - 1) || !fitsField(record_.interval, 8) ||
      !fitsField(record_.unit_size, 16)) {
    return kInvalidArgument;
  }
  const ModeParam36 layout{page};
  layout.setDRCMode(kDRCModes[record_.mode]);
  layout.setACBINH(record_.restoration);
  layout.setADRCINH(record_.restoration >> 1);  // both inhibit bits follow the record's one
  layout.setDYNASPAE(record_.dynamic_sparing);
  layout.setIntervalTime(record_.interval);
  layout.setRecoveryUnitBlocks(record_.unit_size);
  return kSuccess;
}

Result ReconstructInformationConverter::paramToStruct(Pages pages) {
  record_ = visitLayout<ModeParam34, ModeParam34KX440>(
      *pages[0], [&](auto layout) { return readReconstruction(layout, *pages[1], drive_); });
  return kSuccess;
}

}  // namespace qelm
