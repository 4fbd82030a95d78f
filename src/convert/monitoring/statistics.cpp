#include "convert/monitoring/statistics.h"

#include "convert/monitoring/command_counters.h"
#include "pages/diagnostic/statistics.h"
#include "unit/unit.h"

namespace qelm {
namespace {

void fill(const auto& page, StatisticalController& controller) {
  controller.power_on = page.getPowerOnCount();
  controller.reset = page.getH_SCSIResetCount();
  controller.total_time = page.getAccumulationTime();
  controller.on_time = page.getPowerOnTime();
}

void fill(const auto& page, StatisticalCache& cache) {
  cache.wrt_inhcnt = page.getThresholdCount();
}

void fill(const auto& page, StatisticalDriveRestoration& restoration) {
  restoration.inter_cnt = page.getDriveRestorationInterleave();
  restoration.back_cnt = page.getDriveRestorationBackground();
  restoration.system_cnt = page.getDriveRestorationSystemCopy();
}

void fill(const auto& page, StatisticalCacheMemory& memory) {
  memory.battery = page.getCacheBatteryCount();
  memory.threshold = page.getCacheThreshold();
  for (int i = 0; i < page.kCacheErrors; ++i) memory.correct_err[i] = page.getCacheErrorCount(i);
}

void fill(const auto& page, int position, StatisticalDrive_Info& drive) {
  drive.d_had_rec = page.getPdevHardRec(position);
  drive.d_had_urec = page.getPdevHardUnrec(position);
  drive.d_med_rec = page.getPdevMediaRec(position);
  drive.d_med_urec = page.getPdevMediaUnrec(position);
  drive.d_rw_rec = page.getPdevRWRec(position);
  drive.d_rw_urec = page.getPdevRWUnrec(position);
  drive.d_drive_rec = page.getPdevDriveRec(position);
  drive.d_drive_urec = page.getPdevDriveUnrec(position);
  drive.d_crhd_rec = page.getPdevCRHardRec(position);
  drive.d_crhd_urec = page.getPdevCRHardUnrec(position);
  drive.d_scsi_rec = page.getPdevSCSIRec(position);
  drive.d_scsi_urec = page.getPdevSCSIUnrec(position);
  drive.ov_correct_err = page.getPdevOnlineCorrectableError(position);
  drive.ov_uncorrect_err = page.getPdevOnlineUncorrectableError(position);
  drive.ov_restor_cnt = page.getPdevOnlineRestCount(position);
}

void fill(const auto& page, int position, StatisticalDriveError_Info& drive) {
  drive.had_rec_limit = page.getDrvHardRec(position);
  drive.had_urec_limit = page.getDrvHardUnrec(position);
  drive.med_rec_limit = page.getDrvMediaRec(position);
  drive.med_urec_limit = page.getDrvMediaUnrec(position);
  drive.rw_rec_limit = page.getDrvRWRec(position);
  drive.rw_urec_limit = page.getDrvRWUnrec(position);
  drive.drive_rec_limit = page.getDrvDriveRec(position);
  drive.drive_urec_limit = page.getDrvDriveUnrec(position);
  drive.crhd_rec_limit = page.getDrvCRHardRec(position);
  drive.crhd_urec_limit = page.getDrvCRHardUnrec(position);
  drive.scsi_rec_limit = page.getDrvSCSIRec(position);
  drive.scsi_urec_limit = page.getDrvSCSIUnrec(position);
  drive.ov_corerr_limit = page.getDrvOnlineCorrectableError(position);
  drive.ov_ucorerr_limit = page.getDrvOnlineUncorrectableError(position);
}

// The row is the record's second index.
void fillDriveMatrix(const auto& page, auto& matrix) {
  const int side = page.kDriveRows;
  for (int position = 0; position < side * side; ++position) {
    fill(page, position, matrix[position % side][position / side]);
  }
}

void fill(const auto& page, StatisticalDrive& drives) {
  drives.err_rtry = page.getDriveErrorRetry();
  fillDriveMatrix(page, drives.drive);
}

void fill(const auto& page, StatisticalHostSpc& spc) {
  for (int i = 0; i < page.kHostPorts; ++i) {
    spc.port[i].retry = page.getHSPCRetry(i);
    spc.port[i].err_threshold = page.getHSPCThreshold(i);
    spc.port[i].err_count = page.getHSPCCount(i);
  }
}

void fill(const auto& page, StatisticalDriveSpc& spc) {
  spc.retry = page.getDSPCRetry();
  spc.err_threshold = page.getDSPCThreshold();
  for (int i = 0; i < page.kDriveSpcs; ++i) spc.err_count[i] = page.getDSPCCount(i);
}

void fill(const auto& page, StatisticalDriveDma& dma) {
  dma.dma_retry = page.getDMAErrorRetry();
  dma.dma_path_retry = page.getDMAPathRetry();
  dma.drr_retry = page.getDRRErrorRetry();
  for (int i = 0; i < page.kDmas; ++i) {
    dma.error[i].dma_error = page.getDMAErrorCount(i);
    dma.error[i].drr_error = page.getDMADRRErrorCount(i);
    dma.error[i].bus_error = page.getDMABusErrorCount(i);
    dma.error[i].la_error = page.getDMALaErrorCount(i);
  }
}

void fill(const auto& page, StatisticalHostDma& dma) {
  dma.err_rtry = page.getHDMARetry();
  dma.dma_errcnt = page.getHDMAErrorCount();
  dma.bus_errcnt = page.getHDMABusErrorCount();
  dma.la_errcnt = page.getHDMALaErrorCount();
}

void fill(const auto& page, StatisticalHontai& hontai) {
  hontai.mpu_err = page.getHontaiMPUErrorCount();
  hontai.dctl_err = page.getHontaiDCTLErrorCount();
  hontai.ps = page.getHontaiPSErrorCount();
  hontai.fan = page.getHontaiFanErrorCount();
  if (page.getKXType() != kKX220) return;
  hontai.pctl_err = page.getHontaiPCTLErrorCount();
  hontai.pci_err = page.getHontaiPCIErrorCount();
  hontai.upst = page.getHontaiUPSErrorCount();
  hontai.ac_inbox = page.getHontaiACInboxErrorCount();
  hontai.backup_power = page.getHontaiBackupPowerErrorCount();
}

void fill(const auto& page, StatisticalShuuhen& shuuhen) {
  shuuhen.panel = page.getShuuhenPanelErrorCount();
  shuuhen.fdd = page.getShuuhenFDDErrorCount();
  shuuhen.rs232c = page.getShuuhenRS232CErrorCount();
  shuuhen.lan = page.getShuuhenLANErrorCount();
}

void fill(const auto& page, StatisticalDual& dual) {
  dual.other_correct = page.getDualOtherCorrectErrorCount();
  dual.other_dual = page.getDualOtherErrorCount();
  dual.self_dual = page.getDualSelfErrorCount();
}

}  // namespace

StatisticalInformationConverter::StatisticalInformationConverter(const Unit& unit,
                                                                 StatisticalInformation& record,
                                                                 int code, int ctl)
    : record_(record), code_(code), ctl_(ctl), luCount_(unit.getMaxLU()) {}

std::optional<DiagParam> StatisticalInformationConverter::getSendDiag(int piece) const {
  return createDiagParamF7(code_, ctl_, piece, getMicro());
}

Result StatisticalInformationConverter::paramToStruct(const DiagParam& result) {
  if (!isStatisticsKind(result, kAllStatistics)) return kProtocolError;
  visitDiagParamF7(result, [&](const auto& page) {
    for (int lu = 0; lu < luCount_; ++lu) {
      StatisticalCommandStatus_Info& status = record_.com_status[ctl_].lu[lu];
      copyCommandCounters(page, lu, record_.h_command[ctl_].lu[lu], status);
      status.re_asign = page.getReassignBlockCount(lu);
    }
    fill(page, record_.controller[ctl_]);
    fill(page, record_.cache[ctl_]);
    fill(page, record_.drive_rest[ctl_]);
    fill(page, record_.cache_mem[ctl_]);
    fill(page, record_.drive[ctl_]);
    fill(page, record_.h_spc[ctl_]);
    fill(page, record_.d_spc[ctl_]);
    fill(page, record_.d_dma[ctl_]);
    fill(page, record_.h_dma[ctl_]);
    fill(page, record_.hontai[ctl_]);
    fill(page, record_.shuuhen[ctl_]);
    fill(page, record_.dual[ctl_]);
    fillDriveMatrix(page, record_.drive_err[ctl_].drive);
  });
  return kSuccess;
}

}  // namespace qelm
