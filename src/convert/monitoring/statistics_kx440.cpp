#include "convert/monitoring/statistics_kx440.h"

#include <initializer_list>

#include "convert/monitoring/command_counters.h"
#include "pages/diagnostic/statistics.h"
#include "pages/diagnostic/statistics_kx440.h"

namespace qelm {
namespace {

constexpr int kPorts = 2;  // of a drive, and of a controller on either side

// Gives the members, in the order listed, the counters 0, 1, 2, ... of a run.
void fillRun(std::initializer_list<int*> members, auto counter) {
  int k = 0;
  for (int* member : members) *member = counter(k++);
}

void forEachDrive(auto visit) {
  for (int x = 0; x < QELM_STAT_MATRIX; ++x) {
    for (int y = 0; y < QELM_STAT_MATRIX; ++y) visit(x, y);
  }
}

void fill(const ControllerStatistics& page, StatisticalInformation& record, int ctl) {
  StatisticalController& controller = record.controller[ctl];
  controller.power_on = page.getPowerOnCount();
  controller.total_time = page.getAccumulationTime();
  controller.on_time = page.getPowerOnTime();
  controller.total_time_rap_cnt = page.getTotalTimeRapCount();
  controller.total_time_rap_cnt_work = page.getTotalTimeRapCountWork();
  controller.lu_change = page.getLuChange();
  for (int k = 0; int& time : controller.procnt_time) time = page.getProcessTime(k++);
}

void fill(const CommandStatistics& page, StatisticalInformation& record, int ctl) {
  for (int lu = 0; lu < QELM_MAX_LUS; ++lu) {
    StatisticalCommandStatus_Info& status = record.com_status[ctl].lu[lu];
    copyCommandCounters(page, lu, record.h_command[ctl].lu[lu], status);
    status.rd_miss = page.getReadMissCount(lu);
    status.wr_spl = page.getWriteSplCount(lu);
  }
}

void fill(const CacheStatistics& page, StatisticalInformation& record, int ctl) {
  StatisticalCache& cache = record.cache[ctl];
  fillRun({&cache.wrt_inhcnt, &cache.wrt_outhcnt, &cache.seqwr_bufcnt, &cache.seg_lock_cnt},
          [&](int k) { return page.getCount(k); });
}

void fill(const WriteAfterStatistics& page, StatisticalInformation& record, int ctl) {
  StatisticalWriteAfter& writes = record.writeafter[ctl];
  writes.raid0_stripe_cnt = page.getRaid0StripeCount();
  writes.raid5_stripe_cnt = page.getRaid5StripeCount();
  forEachDrive([&](int x, int y) {
    writes.raid0_stripe_job[x][y] = page.getRaid0StripeJobs(x, y);
    writes.raid5_stripe_job[x][y] = page.getRaid5StripeJobs(x, y);
    writes.stripe_job_rmw[x][y] = page.getReadModifyWriteJobs(x, y);
    writes.stripe_job_partial[x][y] = page.getPartialStripeJobs(x, y);
    StatisticalWriteAfter_PDEVInfo& pdev = writes.pdev[x][y];
    fillRun({&pdev.gather_prc_cnt, &pdev.gather_max, &pdev.gather_min, &pdev.gather_cnt},
            [&](int k) { return page.getGatherCount(x, y, k); });
  });
}

void fill(const RestorationStatistics& page, StatisticalInformation& record, int ctl) {
  StatisticalDriveRestoration& restoration = record.drive_rest[ctl];
  fillRun({&restoration.inter_cnt, &restoration.back_cnt, &restoration.system_cnt},
          [&](int k) { return page.getCount(k); });
}

void fill(const CacheMemoryStatistics& page, StatisticalInformation& record, int ctl) {
  StatisticalCacheMemory& memory = record.cache_mem[ctl];
  memory.threshold = page.getCacheThreshold();
  for (int row = 0; row < CacheMemoryStatistics::kRows; ++row) {
    memory.correct_err[row] = page.getCacheErrorCount(row);
    for (int k = 0; int& count : memory.segment[row]) count = page.getSegmentCount(row, k++);
  }
}

void fill(const DriveStatistics& page, StatisticalInformation& record, int ctl) {
  forEachDrive([&](int x, int y) {
    StatisticalDrive_Info& drive = record.drive[ctl].drive[x][y];
    fillRun({&drive.d_had_rec, &drive.d_had_urec, &drive.d_med_rec, &drive.d_med_urec,
             &drive.d_rw_rec, &drive.d_rw_urec, &drive.d_drive_rec, &drive.d_drive_urec,
             &drive.d_crhd_rec, &drive.d_crhd_urec, &drive.d_scsi_rec, &drive.d_scsi_urec},
            [&](int k) { return page.getErrorCount(x, y, k); });
    fillRun({&drive.ov_correct_err, &drive.ov_uncorrect_err, &drive.ov_restor_cnt},
            [&](int k) { return page.getOnlineVerifyCount(x, y, k); });
    for (int port = 0; port < kPorts; ++port) {
      drive.drv_port_err[port] = page.getPortErrorCount(x, y, port);
      drive.link_failre[port] = page.getLinkFailureCount(x, y, port);
    }
  });
}

void fill(const DriveFpcStatistics& page, StatisticalInformation& record, int ctl) {
  for (int i = 0; i < kPorts; ++i) {
    StatisticalDriveFpc_Info& fpc = record.d_fpc[ctl].fpc[i];
    fillRun({&fpc.normal_fpc_err, &fpc.alternate_fpc_err, &fpc.normal_link_err,
             &fpc.alternate_link_err, &fpc.normal_link_fail, &fpc.alternate_link_fail},
            [&](int k) { return page.getErrorCount(i, k); });
  }
}

void fill(const DriveDmaStatistics& page, StatisticalInformation& record, int ctl) {
  for (int i = 0; i < DriveDmaStatistics::kDmas; ++i) {
    StatisticalDriveDma_Error& dma = record.d_dma[ctl].error[i];
    fillRun({&dma.dma_error, &dma.drr_error, &dma.bus_error, &dma.la_error},
            [&](int k) { return page.getErrorCount(i, k); });
  }
}

void fill(const HostDmaStatistics& page, StatisticalInformation& record, int ctl) {
  StatisticalHostDma& dma = record.h_dma[ctl];
  dma.dma_errcnt = page.getHDMAErrorCount();
  dma.bus_errcnt = page.getHDMABusErrorCount();
  dma.la_errcnt = page.getHDMALaErrorCount();
}

void fill(const HontaiStatistics& page, StatisticalInformation& record, int ctl) {
  StatisticalHontai& hontai = record.hontai[ctl];
  fillRun({&hontai.pci_err, &hontai.mpu_err, &hontai.dctl_err, &hontai.bridge_err,
           &hontai.auto_reset, &hontai.auto_reboot},
          [&](int k) { return page.getCount(k); });
}

void fill(const DualStatistics& page, StatisticalInformation& record, int ctl) {
  StatisticalDual& dual = record.dual[ctl];
  fillRun({&dual.other_correct, &dual.other_dual, &dual.self_dual},
          [&](int k) { return page.getCount(k); });
}

void fillFibreBlock(StatisticalFibre_Info& f, auto counter) {
  // clang-format off
  fillRun({&f.tbl_id, &f.ube, &f.der, &f.per, &f.dpe, &f.see, &f.rma, &f.rta, &f.sta, &f.mdpe,
           &f.ope, &f.ipe, &f.flt, &f.os, &f.ls, &f.drs, &f.lpe, &f.lpb, &f.ols, &f.lst, &f.lpf,
           &f.ba, &f.lf, &f.ce, &f.ew, &f.lup, &f.ldn, &f.loss_of_sig, &f.bad_rx_char,
           &f.loss_of_sync, &f.link_fail, &f.rx_eofa, &f.dis_frm, &f.bad_crc, &f.proto_err,
           &f.sest_lru, &f.dis_frm_cnt, &f.pes, &f.rfpe, &f.wfpe, &f.pesc, &f.peid, &f.peod,
           &f.ape, &f.sbce, &f.rbce, &f.dte, &f.mie, &f.ssdr, &f.rsce, &f.usc, &f.scd, &f.softrst,
           &f.ill_frame, &f.rstp, &f.logo, &f.implogo, &f.tprlo, &f.abts, &f.trs, &f.cts, &f.ats,
           &f.frsv, &f.trs_spread, &f.rstlip_syori, &f.lur, &f.lur_spread, &f.tprlo_spread,
           &f.clearaca},
          counter);
  // clang-format on
}

void fill(const FibreStatistics& page, StatisticalInformation& record, int ctl) {
  StatisticalFibre& fibre = record.fibre[ctl];
  for (int port = 0; port < kPorts; ++port) {
    fillFibreBlock(fibre.Install[port], [&](int k) { return page.getInstallCount(port, k); });
    fillFibreBlock(fibre.Pson[port], [&](int k) { return page.getPsonCount(port, k); });
  }
}

void fill(const UnitStatistics& page, StatisticalInformation& record, int ctl) {
  StatisticalUnit& unit = record.unit[ctl];
  fillRun({&unit.battery, &unit.ps, &unit.fan, &unit.upst, &unit.backup_power},
          [&](int k) { return page.getCount(k); });
}

void fill(const DriveLimitStatistics& page, StatisticalInformation& record, int ctl) {
  StatisticalDriveError_LimitInfo& all = record.drive_err[ctl].limit;
  fillRun({&all.limit_had_rec, &all.limit_had_urec, &all.limit_med_rec, &all.limit_med_urec,
           &all.limit_rw_rec, &all.limit_rw_urec, &all.limit_drive_rec, &all.limit_drive_urec,
           &all.limit_crhd_rec, &all.limit_crhd_urec, &all.limit_scsi_rec, &all.limit_scsi_urec,
           &all.limit_ov_corerr, &all.limit_ov_ucorerr, &all.limit_drive_port},
          [&](int k) { return page.getArrayLimit(k); });
  forEachDrive([&](int x, int y) {
    StatisticalDriveError_Info& drive = record.drive_err[ctl].drive[x][y];
    drive.drv_on_time = page.getPowerOnTime(x, y);
    fillRun(
        {&drive.had_rec_limit, &drive.had_urec_limit, &drive.med_rec_limit, &drive.med_urec_limit,
         &drive.rw_rec_limit, &drive.rw_urec_limit, &drive.drive_rec_limit, &drive.drive_urec_limit,
         &drive.crhd_rec_limit, &drive.crhd_urec_limit, &drive.scsi_rec_limit,
         &drive.scsi_urec_limit, &drive.ov_corerr_limit, &drive.ov_ucorerr_limit},
        [&](int k) { return page.getErrorLimit(x, y, k); });
    for (int port = 0; port < kPorts; ++port) {
      drive.drive_port_limit1[port] = page.getPortLimit1(x, y, port);
      drive.drive_port_limit2[port] = page.getPortLimit2(x, y, port);
      drive.drive_port_limit3[port] = page.getPortLimit3(x, y, port);
    }
  });
}

template <class Layout>
class KindConverter final : public DiagnosticConverter {
 public:
  KindConverter(StatisticalInformation& record, int code, int ctl)
      : record_(record), code_(code), ctl_(ctl) {}

  int getSeparateCount() const override { return Layout::pieces; }

  std::optional<DiagParam> getSendDiag(int piece) const override {
    return createDiagParamF7(code_, ctl_, piece, Layout::kind);
  }

  Result paramToStruct(const DiagParam& result) override {
    if (result.getSize() < Layout::size) return kProtocolError;
    fill(Layout{{result}}, record_, ctl_);
    return kSuccess;
  }

 private:
  StatisticalInformation& record_;
  int code_;
  int ctl_;
};

template <class... Layouts>
ConverterChain chainOfKinds(StatisticalInformation& record, int code, int ctl) {
  return makeChain<KindConverter<Layouts>...>(record, code, ctl);
}

}  // namespace

ConverterChain StatisticalInformationConverterKX440::create(StatisticalInformation& record,
                                                            int code, int ctl) {
  return chainOfKinds<ControllerStatistics, CommandStatistics, CacheStatistics,
                      WriteAfterStatistics, RestorationStatistics, CacheMemoryStatistics,
                      DriveStatistics, DriveFpcStatistics, DriveDmaStatistics, HostDmaStatistics,
                      HontaiStatistics, DualStatistics, FibreStatistics, UnitStatistics,
                      DriveLimitStatistics>(record, code, ctl);
}

}  // namespace qelm
