#include "convert/drives/reconstruction.h"

#include "convert/one_way.h"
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

ConverterPtr DiskDriveRestorationConverter::create(DiskDriveRestoration& record) {
  return makePageReader<ModeParam36>(kRestorationPage, [&](const ModeParam36& page) {
    record = {.mode = restorationMode(page.getDRCMode()),
              .restoration = page.getACBINH(),
              .dynamic_sparing = page.getDYNASPAE(),
              .interval = page.getIntervalTime(),
              .unit_size = page.getRecoveryUnitBlocks()};
  });
}

ConverterPtr DiskDriveRestorationConverter::createWriter(const DiskDriveRestoration& record) {
  return makePageWriter<ModeParam36>(kRestorationPage, [&](const ModeParam36& page) {
    if (!inRange(record.mode, 0, std::ssize(kDRCModes) - 1) || !fitsField(record.interval, 8) ||
        !fitsField(record.unit_size, 16)) {
      return kInvalidArgument;
    }
    page.setDRCMode(kDRCModes[record.mode]);
    page.setACBINH(record.restoration);
    page.setADRCINH(record.restoration >> 1);  // both inhibit bits follow the record's one
    page.setDYNASPAE(record.dynamic_sparing);
    page.setIntervalTime(record.interval);
    page.setRecoveryUnitBlocks(record.unit_size);
    return kSuccess;
  });
}

ConverterPtr ReconstructInformationConverter::create(DriveReconstructInformation& record,
                                                     DrivePosition drive) {
  return makeReader({kReconstructionPage, kSpareDrivePage}, [&record, drive](Pages pages) {
    record = visitLayout<ModeParam34, ModeParam34KX440>(
        *pages[0], [&](auto layout) { return readReconstruction(layout, *pages[1], drive); });
    return kSuccess;
  });
}

}  // namespace qelm
