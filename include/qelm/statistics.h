/**
 * @file
 * The counters that an array's controllers keep about themselves.
 *
 * Every counter is an `int` that holds the bits of an unsigned number of up to 32 bits: cast it to
 * `uint32_t`. Times are in the array's own units. A member marked with models is filled on those
 * alone, and is 0 on the others.
 */
#ifndef QELM_STATISTICS_H
#define QELM_STATISTICS_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

/**
 * The side of a drive matrix, which is indexed [position within the row][row]. A KX220 fills 6 by 6
 * entries, a KX330 10 by 10 and a KX440 all.
 */
#define QELM_STAT_MATRIX 15

/** How long a controller has been running. */
typedef struct StatisticalController {
  int power_on;                /**< Times powered on. */
  int reset;                   /**< SCSI resets by a host (KX220, KX330). */
  int total_time;              /**< Accumulated time. */
  int on_time;                 /**< Power-on time. */
  int total_time_rap_cnt;      /**< An 8-bit value that goes with `total_time` (KX440). */
  int total_time_rap_cnt_work; /**< A second one (KX440). */
  int lu_change;               /**< As the array reports it (KX440). */
  int procnt_time[4];          /**< As the array reports them (KX440). */
} StatisticalController;

/** The commands that hosts sent to one logical unit. */
typedef struct StatisticalHostCommand_Info {
  int read_count;  /**< Read commands. */
  int write_count; /**< Write commands. */
} StatisticalHostCommand_Info;

/** The commands that hosts sent. */
typedef struct StatisticalHostCommand {
  StatisticalHostCommand_Info lu[QELM_MAX_LUS]; /**< By logical unit. */
} StatisticalHostCommand;

/** How the commands to one logical unit were served. */
typedef struct StatisticalCommandStatus_Info {
  int r_cache;   /**< Reads answered from the cache. */
  int w_cache;   /**< Write hits. */
  int seq_r;     /**< Sequential reads. */
  int seq_w;     /**< Sequential writes. */
  int pre_exec;  /**< Prefetches. */
  int w_through; /**< Writes through the cache. */
  int re_asign;  /**< Reassigned blocks (KX220, KX330). */
  int rd_miss;   /**< As the array reports it (KX440); not summed for a unified unit. */
  int wr_spl;    /**< Likewise. */
} StatisticalCommandStatus_Info;

/** How the commands were served. */
typedef struct StatisticalCommandStatus {
  StatisticalCommandStatus_Info lu[QELM_MAX_LUS]; /**< By logical unit. */
} StatisticalCommandStatus;

/** The counts of the cache. */
typedef struct StatisticalCache {
  int wrt_inhcnt;   /**< The threshold count; on a KX440 the first of four cache counters. */
  int wrt_outhcnt;  /**< The second (KX440). */
  int seqwr_bufcnt; /**< The third (KX440). */
  int seg_lock_cnt; /**< The fourth (KX440). */
} StatisticalCache;

/** How the writes to one drive were gathered. */
typedef struct StatisticalWriteAfter_PDEVInfo {
  int gather_prc_cnt; /**< The gather process count. */
  int gather_max;     /**< The gather maximum. */
  int gather_min;     /**< The gather minimum. */
  int gather_cnt;     /**< The gather count. */
} StatisticalWriteAfter_PDEVInfo;

/** How cached writes went to the drives (KX440). */
typedef struct StatisticalWriteAfter {
  int raid0_stripe_cnt;                                       /**< RAID-0 stripes. */
  int raid0_stripe_job[QELM_STAT_MATRIX][QELM_STAT_MATRIX];   /**< RAID-0 stripe jobs. */
  int raid5_stripe_cnt;                                       /**< RAID-5 stripes. */
  int raid5_stripe_job[QELM_STAT_MATRIX][QELM_STAT_MATRIX];   /**< RAID-5 stripe jobs. */
  int stripe_job_rmw[QELM_STAT_MATRIX][QELM_STAT_MATRIX];     /**< Read-modify-write stripe jobs. */
  int stripe_job_partial[QELM_STAT_MATRIX][QELM_STAT_MATRIX]; /**< Partial stripe jobs. */
  StatisticalWriteAfter_PDEVInfo pdev[QELM_STAT_MATRIX][QELM_STAT_MATRIX]; /**< By drive. */
} StatisticalWriteAfter;

/** Restorations of drives. */
typedef struct StatisticalDriveRestoration {
  int inter_cnt;  /**< Interleaved ones. */
  int back_cnt;   /**< Those in the background. */
  int system_cnt; /**< System copies. */
} StatisticalDriveRestoration;

/** The cache memory. */
typedef struct StatisticalCacheMemory {
  int battery;         /**< The battery count (KX220, KX330). */
  int threshold;       /**< The cache threshold. */
  int correct_err[32]; /**< Error counts: 16 on a KX220, 4 on a KX330, 2 on a KX440. */
  int segment[32][18]; /**< Segment counters, in rows 0 and 1 (KX440). */
} StatisticalCacheMemory;

/** The errors of one drive. */
typedef struct StatisticalDrive_Info {
  int d_had_rec;        /**< Corrected hard errors. */
  int d_had_urec;       /**< Uncorrected hard errors. */
  int d_med_rec;        /**< Corrected media errors. */
  int d_med_urec;       /**< Uncorrected media errors. */
  int d_rw_rec;         /**< Corrected read/write errors. */
  int d_rw_urec;        /**< Uncorrected read/write errors. */
  int d_drive_rec;      /**< Corrected drive errors. */
  int d_drive_urec;     /**< Uncorrected drive errors. */
  int d_crhd_rec;       /**< Corrected CR hard errors. */
  int d_crhd_urec;      /**< Uncorrected CR hard errors. */
  int d_scsi_rec;       /**< Corrected SCSI errors. */
  int d_scsi_urec;      /**< Uncorrected SCSI errors. */
  int ov_correct_err;   /**< Correctable errors that online verify found. */
  int ov_uncorrect_err; /**< Uncorrectable ones. */
  int ov_restor_cnt;    /**< Restorations by online verify. */
  int drv_port_err[2];  /**< Errors, by drive port (KX440). */
  int link_failre[2];   /**< Link failures, by drive port (KX440). */
} StatisticalDrive_Info;

/** The errors of the drives. */
typedef struct StatisticalDrive {
  int err_rtry; /**< Retries after a drive error (KX220, KX330). */
  StatisticalDrive_Info drive[QELM_STAT_MATRIX][QELM_STAT_MATRIX]; /**< By drive. */
} StatisticalDrive;

/** The SCSI protocol controller (SPC) of one host port. */
typedef struct StatisticalHostSpc_Info {
  int retry;         /**< The retry count. */
  int err_threshold; /**< The error threshold. */
  int err_count;     /**< Errors. */
} StatisticalHostSpc_Info;

/** The SPCs of the host side (KX220, KX330). */
typedef struct StatisticalHostSpc {
  StatisticalHostSpc_Info port[4]; /**< By host port: 4 on a KX220, 2 on a KX330. */
} StatisticalHostSpc;

/** The SPCs of the drive side (KX220, KX330). */
typedef struct StatisticalDriveSpc {
  int retry;         /**< The retry count. */
  int err_threshold; /**< The error threshold. */
  int err_count[6];  /**< Errors, by SPC. */
} StatisticalDriveSpc;

/** One fibre protocol controller (FPC) of the drive side. */
typedef struct StatisticalDriveFpc_Info {
  int normal_fpc_err;      /**< FPC errors on the normal path. */
  int alternate_fpc_err;   /**< FPC errors on the alternate path. */
  int normal_link_err;     /**< Link errors on the normal path. */
  int alternate_link_err;  /**< Link errors on the alternate path. */
  int normal_link_fail;    /**< Link failures on the normal path. */
  int alternate_link_fail; /**< Link failures on the alternate path. */
} StatisticalDriveFpc_Info;

/** The FPCs of the drive side (KX440). */
typedef struct StatisticalDriveFpc {
  StatisticalDriveFpc_Info fpc[2]; /**< By FPC. */
} StatisticalDriveFpc;

/** The errors of one DMA of the drive side. */
typedef struct StatisticalDriveDma_Error {
  int dma_error; /**< DMA errors. */
  int drr_error; /**< DRR errors. */
  int bus_error; /**< Bus errors. */
  int la_error;  /**< LA errors. */
} StatisticalDriveDma_Error;

/** The DMAs of the drive side. */
typedef struct StatisticalDriveDma {
  int dma_retry;                      /**< Retries after a DMA error (KX220, KX330). */
  int dma_path_retry;                 /**< DMA path retries (KX220, KX330). */
  int drr_retry;                      /**< Retries after a DRR error (KX220, KX330). */
  StatisticalDriveDma_Error error[6]; /**< By DMA: 6 on a KX220, else 2. */
} StatisticalDriveDma;

/** The DMA of the host side. */
typedef struct StatisticalHostDma {
  int err_rtry;   /**< Retries (KX220, KX330). */
  int dma_errcnt; /**< DMA errors. */
  int bus_errcnt; /**< Bus errors. */
  int la_errcnt;  /**< LA errors. */
} StatisticalHostDma;

/** The errors of the main unit's parts. */
typedef struct StatisticalHontai {
  int pctl_err;     /**< PCTL errors (KX220). */
  int pci_err;      /**< PCI errors (KX220, KX440). */
  int mpu_err;      /**< MPU errors. */
  int dctl_err;     /**< DCTL errors. */
  int bridge_err;   /**< Bridge errors (KX440). */
  int ps;           /**< Power supply errors (KX220, KX330). */
  int fan;          /**< Fan errors (KX220, KX330). */
  int upst;         /**< UPS errors (KX220). */
  int ac_inbox;     /**< AC in-box errors (KX220). */
  int backup_power; /**< Backup power errors (KX220). */
  int auto_reset;   /**< Automatic resets (KX440). */
  int auto_reboot;  /**< Automatic reboots (KX440). */
} StatisticalHontai;

/** The errors of the peripheral parts (KX220, KX330). */
typedef struct StatisticalShuuhen {
  int panel;  /**< The operator panel. */
  int fdd;    /**< The floppy drive. */
  int rs232c; /**< The RS-232C port. */
  int lan;    /**< The LAN port. */
} StatisticalShuuhen;

/** The errors between the two controllers. */
typedef struct StatisticalDual {
  int other_correct; /**< Corrected errors of the other controller. */
  int other_dual;    /**< Errors of the other controller. */
  int self_dual;     /**< Errors of this one. */
} StatisticalDual;

/** A block of a fibre-channel port's counters, word for word as the array keeps it. */
typedef struct StatisticalFibre_Info {
  int tbl_id;       /**< Word 0. */
  int ube;          /**< Word 1. */
  int der;          /**< Word 2. */
  int per;          /**< Word 3. */
  int dpe;          /**< Word 4. */
  int see;          /**< Word 5. */
  int rma;          /**< Word 6. */
  int rta;          /**< Word 7. */
  int sta;          /**< Word 8. */
  int mdpe;         /**< Word 9. */
  int ope;          /**< Word 10. */
  int ipe;          /**< Word 11. */
  int flt;          /**< Word 12. */
  int os;           /**< Word 13. */
  int ls;           /**< Word 14. */
  int drs;          /**< Word 15. */
  int lpe;          /**< Word 16. */
  int lpb;          /**< Word 17. */
  int ols;          /**< Word 18. */
  int lst;          /**< Word 19. */
  int lpf;          /**< Word 20. */
  int ba;           /**< Word 21. */
  int lf;           /**< Word 22. */
  int ce;           /**< Word 23. */
  int ew;           /**< Word 24. */
  int lup;          /**< Word 25. */
  int ldn;          /**< Word 26. */
  int loss_of_sig;  /**< Word 27. */
  int bad_rx_char;  /**< Word 28. */
  int loss_of_sync; /**< Word 29. */
  int link_fail;    /**< Word 30. */
  int rx_eofa;      /**< Word 31. */
  int dis_frm;      /**< Word 32. */
  int bad_crc;      /**< Word 33. */
  int proto_err;    /**< Word 34. */
  int sest_lru;     /**< Word 35. */
  int dis_frm_cnt;  /**< Word 36. */
  int pes;          /**< Word 37. */
  int rfpe;         /**< Word 38. */
  int wfpe;         /**< Word 39. */
  int pesc;         /**< Word 40. */
  int peid;         /**< Word 41. */
  int peod;         /**< Word 42. */
  int ape;          /**< Word 43. */
  int sbce;         /**< Word 44. */
  int rbce;         /**< Word 45. */
  int dte;          /**< Word 46. */
  int mie;          /**< Word 47. */
  int ssdr;         /**< Word 48. */
  int rsce;         /**< Word 49. */
  int usc;          /**< Word 50. */
  int scd;          /**< Word 51. */
  int softrst;      /**< Word 52. */
  int ill_frame;    /**< Word 53. */
  int rstp;         /**< Word 54. */
  int logo;         /**< Word 55. */
  int implogo;      /**< Word 56. */
  int tprlo;        /**< Word 57. */
  int abts;         /**< Word 58. */
  int trs;          /**< Word 59. */
  int cts;          /**< Word 60. */
  int ats;          /**< Word 61. */
  int frsv;         /**< Word 62. */
  int trs_spread;   /**< Word 63. */
  int rstlip_syori; /**< Word 64. */
  int lur;          /**< Word 65. */
  int lur_spread;   /**< Word 66. */
  int tprlo_spread; /**< Word 67. */
  int clearaca;     /**< Word 68. */
} StatisticalFibre_Info;

/** The two blocks of counters that each fibre-channel port has (KX440). */
typedef struct StatisticalFibre {
  StatisticalFibre_Info Install[2]; /**< The first block, by port. */
  StatisticalFibre_Info Pson[2];    /**< The second. */
} StatisticalFibre;

/** The errors of power and cooling (KX440). */
typedef struct StatisticalUnit {
  int battery;      /**< The battery. */
  int ps;           /**< The power supplies. */
  int fan;          /**< The fans. */
  int upst;         /**< The UPS. */
  int backup_power; /**< The backup power. */
} StatisticalUnit;

/** The array's limit for each class of drive error (KX440). */
typedef struct StatisticalDriveError_LimitInfo {
  int limit_had_rec;    /**< For corrected hard errors. */
  int limit_had_urec;   /**< For uncorrected hard errors. */
  int limit_med_rec;    /**< For corrected media errors. */
  int limit_med_urec;   /**< For uncorrected media errors. */
  int limit_rw_rec;     /**< For corrected read/write errors. */
  int limit_rw_urec;    /**< For uncorrected read/write errors. */
  int limit_drive_rec;  /**< For corrected drive errors. */
  int limit_drive_urec; /**< For uncorrected drive errors. */
  int limit_crhd_rec;   /**< For corrected CR hard errors. */
  int limit_crhd_urec;  /**< For uncorrected CR hard errors. */
  int limit_scsi_rec;   /**< For corrected SCSI errors. */
  int limit_scsi_urec;  /**< For uncorrected SCSI errors. */
  int limit_ov_corerr;  /**< For correctable errors of online verify. */
  int limit_ov_ucorerr; /**< For uncorrectable ones. */
  int limit_drive_port; /**< For drive port errors. */
} StatisticalDriveError_LimitInfo;

/** One drive's value for each class of error: a limit on a KX440, else a second counter. */
typedef struct StatisticalDriveError_Info {
  int drv_on_time;          /**< The drive's power-on time (KX440). */
  int had_rec_limit;        /**< For corrected hard errors. */
  int had_urec_limit;       /**< For uncorrected hard errors. */
  int med_rec_limit;        /**< For corrected media errors. */
  int med_urec_limit;       /**< For uncorrected media errors. */
  int rw_rec_limit;         /**< For corrected read/write errors. */
  int rw_urec_limit;        /**< For uncorrected read/write errors. */
  int drive_rec_limit;      /**< For corrected drive errors. */
  int drive_urec_limit;     /**< For uncorrected drive errors. */
  int crhd_rec_limit;       /**< For corrected CR hard errors. */
  int crhd_urec_limit;      /**< For uncorrected CR hard errors. */
  int scsi_rec_limit;       /**< For corrected SCSI errors. */
  int scsi_urec_limit;      /**< For uncorrected SCSI errors. */
  int ov_corerr_limit;      /**< For correctable errors of online verify. */
  int ov_ucorerr_limit;     /**< For uncorrectable ones. */
  int drive_port_limit1[2]; /**< The first limit of each drive port (KX440). */
  int drive_port_limit2[2]; /**< The second limit of each drive port (KX440). */
  int drive_port_limit3[2]; /**< The third limit of each drive port (KX440). */
} StatisticalDriveError_Info;

/** The limits of drive errors. */
typedef struct StatisticalDriveError {
  StatisticalDriveError_LimitInfo limit; /**< Of the array (KX440). */
  StatisticalDriveError_Info drive[QELM_STAT_MATRIX][QELM_STAT_MATRIX]; /**< By drive. */
} StatisticalDriveError;

/**
 * All statistics of an array; every array member is indexed by controller. The record takes about
 * 180 KiB, which is too much for a small stack.
 *
 * Seen through unification, a parent unit has the sums of its members, any other member has zeros,
 * and a unit that is not unified has its own counters.
 */
typedef struct StatisticalInformation {
  int unite_option; /**< 1 when LU unification is available; else 0, as are the `_unite` members. */
  StatisticalController controller[2];          /**< Running times. */
  StatisticalHostCommand h_command[2];          /**< Host commands. */
  StatisticalHostCommand h_command_unite[2];    /**< The same, seen through unification. */
  StatisticalCommandStatus com_status[2];       /**< How the commands were served. */
  StatisticalCommandStatus com_status_unite[2]; /**< The same, seen through unification. */
  StatisticalCache cache[2];                    /**< The cache. */
  StatisticalWriteAfter writeafter[2];          /**< Cached writes (KX440). */
  StatisticalDriveRestoration drive_rest[2];    /**< Drive restorations. */
  StatisticalCacheMemory cache_mem[2];          /**< The cache memory. */
  StatisticalDrive drive[2];                    /**< Drive errors. */
  StatisticalHostSpc h_spc[2];                  /**< Host-side SPCs (KX220, KX330). */
  StatisticalDriveSpc d_spc[2];                 /**< Drive-side SPCs (KX220, KX330). */
  StatisticalDriveFpc d_fpc[2];                 /**< Drive-side FPCs (KX440). */
  StatisticalDriveDma d_dma[2];                 /**< Drive-side DMAs. */
  StatisticalHostDma h_dma[2];                  /**< The host-side DMA. */
  StatisticalHontai hontai[2];                  /**< The main unit. */
  StatisticalShuuhen shuuhen[2];                /**< Peripheral parts (KX220, KX330). */
  StatisticalDual dual[2];                      /**< Between the controllers. */
  StatisticalFibre fibre[2];                    /**< Fibre-channel ports (KX440). */
  StatisticalUnit unit[2];                      /**< Power and cooling (KX440). */
  StatisticalDriveError drive_err[2];           /**< Limits of drive errors. */
} StatisticalInformation;

/**
 * Reads the statistics of both controllers; a SINGLE unit is asked for controller 1 as well. Every
 * model; the unified view needs a KX330 from revision "0509", or a KX440.
 *
 * A busy KX440 is asked again, up to five times a second apart for each kind of statistics. What
 * the answer of a KX220 or KX330 is too short to hold reads as all ones.
 * @param name The unit.
 * @param code Goes to the array in every request, as one byte; KX_GetPerformance() sends 0.
 * @param[out] info Cleared once the unit is found. After a failure it holds what was read before.
 * @retval QELM_E_PROTOCOL A KX440's answer is too short, or a KX330's of the wrong kind.
 */
KXResult KX_GetStatisticalInformation(const char* name, int code, StatisticalInformation* info);

/**
 * Writes its two log lines and returns 0, whatever the arguments are. The unified view comes with
 * KX_GetStatisticalInformation().
 * @param name Not read.
 * @param code Not read.
 * @param info Neither read nor written.
 */
KXResult KX_GetIntegrationStatisInfo(const char* name, int code, StatisticalInformation* info);

QELM_END_DECLS

#endif
