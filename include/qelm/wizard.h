/**
 * @file
 * The parameters of the set-up wizard: all that an array is configured with when it starts.
 *
 * To change some, read the record with KX_GetWizardParam(), edit it, have the array judge it with
 * KX_TestWizardParam() and write it with KX_SetWizardParam().
 *
 * A flag crosses in the bit position that its values show: 0x80, not 1, switches DHCP on. Bits of
 * a member that have no place on the array are ignored. A text is cut to what the array holds.
 */
#ifndef QELM_WIZARD_H
#define QELM_WIZARD_H

#include <qelm/base.h>
#include <qelm/target_id.h>

QELM_BEGIN_DECLS

#define QELM_WZ_PORTS 4      /**< The entries of a list by port, A to D; an array may have fewer. */
#define QELM_WZ_DRIVE_ROWS 6 /**< The drive rows of a KX220. */

/** How the controllers work together. */
enum KXStartupAttribute {
  QELM_STARTUP_SINGLE = 0,                 /**< One controller. */
  QELM_STARTUP_DUAL_ACTIVE = 8,            /**< Both serve hosts. */
  QELM_STARTUP_DUAL_ACTIVE_TAKE_OVER = 10, /**< And one takes over the IDs of the other. */
  QELM_STARTUP_HOT_STANDBY = 12,           /**< One serves hosts, the other waits. */
  QELM_STARTUP_HOT_STANDBY_TAKE_OVER = 13  /**< And takes over its IDs when it steps in. */
};

/** The spare drives of a KX220. */
enum KXSpareDisks {
  QELM_SPARE_ONE = 0, /**< One. */
  QELM_SPARE_TWO = 1, /**< Two. */
  QELM_SPARE_NONE = 2 /**< None is mounted. */
};

/** How the array starts. A read gives 0 for what the model lacks. */
typedef struct WZDualConfig {
  /**
   * A ::KXStartupAttribute. Another value is not refused: a KX220 takes it as
   * #QELM_STARTUP_SINGLE, the later models as #QELM_STARTUP_DUAL_ACTIVE.
   */
  int startup_attr;
  int data_share; /**< Data share mode: 8 used, 0 not used. Any value but 0 is written as 8. */
  int spare_disk; /**< KX220: a ::KXSpareDisks; another value leaves the setting as it is. */
  /**
   * KX220: the host connection mode of all ports: 0 standard, 1 Open VMS, 2 Wolfpack, 4 TRESPASS,
   * 16 IBM 7135 path switch, 24 NCR path switch. Another value is written as 0.
   */
  int connection_mode;
  char serial[9]; /**< The serial number: 4 characters; on a KX440 8, and read only. */
  /** The default controller of each port, 0 or 1. A KX220 before "0409" does not take it. */
  signed char port_d_ctl[QELM_WZ_PORTS];
  int id_taking_over; /**< 1 when the ID take-over option is available, else 0. Read only. */
  /** KX330: the host connection mode by [port][controller]; values as `connection_mode`. */
  int port_cnnct_mode1[2][2];
  /** KX330: the flags of host connection mode 2 by [port][controller], within 0xBFFE. */
  int port_cnnct_mode2[2][2];
  int delay_time;   /**< KX330, KX440: the delay of a planned shutdown, 0 to 255 seconds. */
  int hp2_support;  /**< 1 when the microcode has HP connection mode 2, else 0. Read only. */
  int add_bat_unit; /**< Not used; reads as 0. */
} WZDualConfig;

/** The drives of a KX220. A KX330 fills it with words that have no such meaning, and ignores it. */
typedef struct WZDriveCapacity {
  uint32_t row[QELM_WZ_DRIVE_ROWS]; /**< The last LBA of each row; 0 none. Row 0 is read only. */
  uint32_t spare;                   /**< The last LBA of the spare drives. */
} WZDriveCapacity;

/** The flags of option 1. */
typedef struct WZOption {
  /** Within 0xF8: 0x08 drive detach; on a KX220 0x10 Solaris 2.5.1, 0x20 YUSK, 0x40 VxVM DMP. */
  int common;
  int scsi;  /**< KX220: 0x40 ODE Mapper, 0x80 TV8200. */
  int fibre; /**< KX220: 0x08 HP connection. */
} WZOption;

/** The flags of option 2, which come in two sets; ::WizardParam names them. */
typedef struct WZEnhancedOption {
  int common; /**< For every kind of port. */
  int scsi;   /**< Not used; reads as 0. */
  int fibre;  /**< For fibre ports. */
} WZEnhancedOption;

typedef TargetLunList WZTargetLunList; /**< The wizard's name for it. */
typedef TargetConfig WZTargetConfig;   /**< The wizard's name for it. */
typedef TargetId WZTargetId;           /**< The wizard's name for it. */

/** Operating modes. A KX440 takes `failures` alone. */
typedef struct WZModeParam {
  int striping;       /**< The stripe size: 1 16 KB, 2 32 KB, 3 64 KB. */
  int buzzer;         /**< KX220, KX330: 0 on, 0x80 off. */
  int lu_size_report; /**< The size reported to hosts: 0 adjusted, 1 not adjusted. */
  int reset;          /**< KX220: the SCSI reset or LIP mode of all ports: 0 on, 0x40 off. */
  int failures;       /**< When a processor fails: 0 reset it, 0x80 shut the array down. */
} WZModeParam;

/** What the array tells hosts about itself. A read gives 0 or "" for what the model lacks. */
typedef struct WZInquiry {
  int command_que;     /**< Command queuing: 0 on, 8 off. */
  int ansi_version;    /**< KX220, KX330: 0 SCSI-2, 0x20 SCSI-3. */
  int cache_mode;      /**< KX220, KX330: 0 off, 4 random, 8 sequential, 12 both. */
  char vendor[9];      /**< The vendor ID. */
  char product[17];    /**< The product ID. */
  char rom_micro[3];   /**< The ROM microcode version. */
  char ram_micro[3];   /**< The RAM microcode version. */
  char web_title[33];  /**< The title of the web page; KX440, and KX330 from "0503". */
  int link_separation; /**< KX330 from "0503": 4 on, 0 off. */
} WZInquiry;

/** The option flags of one port. */
typedef struct WZPortOption {
  /**
   * KX330, by bit: 31 LIP port all reset, 30 reset/LIP (process), 29 reset/LIP (signal), 28 target
   * reset, 27 reserve, 26 logical unit reset, 25 third party process logout, 15 and 14 ftServer
   * connection 1 and 2, 13 VJT read command reject. The other bits are read only.
   */
  int common;
  int scsi;  /**< Not used; reads as 0. */
  int fibre; /**< KX220: 0x40 HP connection, 0x80 SGI. */
} WZPortOption;

/** The ports of one controller. */
typedef struct WZPortType {
  /**
   * KX220: 0 normal, 0x80 multiple. The controllers share it, and controller 1's is written last.
   */
  int port_type;
  int port_mode[QELM_WZ_PORTS];            /**< KX220: the reset or LIP mode: 0 on, 0x40 off. */
  WZPortOption port_option[QELM_WZ_PORTS]; /**< The options of each port. */
} WZPortType;

/** How the SCSI ports of one controller answer. */
typedef struct WZRomResponse {
  int mode; /**< While the array starts: 0 BUSY, 0x10 NOT READY. */
  /** SAVE DATA POINTER is sent: 0 never, 0x20 after data, 0x40 after a command, 0x60 after both. */
  int port_save_data[QELM_WZ_PORTS];
} WZRomResponse;

/** The options of one controller. A KX440's has no identifier. */
typedef struct WZControllerOption {
  int id_mode;           /**< The controller identifier: 1 enabled, 0 disabled. */
  char id_front[9];      /**< Its text. */
  char id_rear[3];       /**< The suffix that the array adds to it. Read only. */
  int error_out_mode;    /**< Error output on RS-232C: 0 off, 8 normal, 24 VESPRIN. */
  int write_verify_mode; /**< Write and verify: 0 on, 0x20 off. */
} WZControllerOption;

/** The LAN port of one controller. */
typedef struct WZLanConfig {
  unsigned char lan_connect; /**< 0x80 connected, 0 not. Read only on a KX440. */
  unsigned char dhcp_mode;   /**< 0x80 on, 0 off. */
  char ip_address[16];       /**< The address, as "192.0.2.10". */
  char subnet[16];           /**< The subnet mask, in the same form. */
  char gateway[16];          /**< The default gateway, in the same form. */
  char ether[18];            /**< The Ethernet address, as "02:00:5E:00:53:01". Read only. */
} WZLanConfig;

/** The synchronous transfer of one SCSI port. */
typedef struct WZSyncPort {
  /** The interface board: 0 none, 1 single-ended, 2 differential, 3 Ultra2. Read only. */
  unsigned char board_type;
  /**
   * 0 standard, 255 asynchronous, else the transfer period factor: 50, 25, 18, 12, 11 and 10 for 5,
   * 10, 13, 20, 33 and 40 MB/s. Boards 1 and 2 go no faster than 12, and 10 and 11 read as that.
   */
  unsigned char rate;
} WZSyncPort;

/** The synchronous transfer of one controller. */
typedef struct WZSyncControl {
  WZSyncPort port_val[QELM_WZ_PORTS]; /**< By port. */
} WZSyncControl;

/**
 * All the wizard's parameters. The lists of two are by controller. A read leaves as they are the
 * members that the model lacks, and the entries of controller 1 on a SINGLE unit.
 */
typedef struct WizardParam {
  /** KX220, KX330: 0x80 has a write also saved to the floppy disk. A read leaves it as it is. */
  int fd_backup;
  WZDualConfig dual_conf;         /**< How the array starts. */
  WZDriveCapacity drive_capacity; /**< KX220: the drives. */
  WZOption option;                /**< Option 1. */
  /**
   * Option 2. `common` within 0xFF40, by bit: 14 multipath (controller), 13 inquiry page 83H, 12
   * PROCOM, 11 report status, 10 multipath (array unit), 9 turbo LU warning, 8 suppress unit
   * attention 06/2A00, 6 ZOKAR. `fibre`: 0x40 port ID take-over, 0x80 SGI.
   */
  WZEnhancedOption e_option;
  /**
   * KX330, KX440: more of option 2. `common` by bit: 15 NX, 14 auto reconstruction, 13 forced write
   * through, 12 changing logical unit 1, 11 multiple stream, 10 and 9 the same for writes and for
   * reads. `fibre`: 0x80 RAID 3.
   */
  WZEnhancedOption e_option2;
  /**
   * KX220, KX330: the target IDs. An unknown mode is written as single, and changed to that here.
   */
  WZTargetId target_id[2];
  WZModeParam mode_param;        /**< Operating modes. */
  WZInquiry inquiry;             /**< What the array tells hosts about itself. */
  WZPortType port_type[2];       /**< KX220, KX330: the ports. */
  WZRomResponse rom_response[2]; /**< KX220, KX330: how the SCSI ports answer. */
  WZControllerOption ctl_opt[2]; /**< The controllers' options. */
  WZLanConfig lan_conf[2];       /**< The LAN ports. */
  WZSyncControl sync_control[2]; /**< KX220, KX330: synchronous transfer. */
} WizardParam;

/**
 * Reads the wizard's parameters. Every model.
 *
 * The caller states what the array is, as KX_GetUnitCondition() reports it. Only a KX440 is checked
 * first; with the other models the call does not turn to controller 1 when controller 0 fails.
 * @param name The unit.
 * @param revision The array's microcode revision, such as "0559/A".
 * @param deviceType Its cabinet.
 * @param[out] param The parameters.
 * @retval QELM_E_INVALID_ARGUMENT The revision is not one of the unit's model.
 */
KXResult KX_GetWizardParam(const char* name, const char* revision, int deviceType,
                           WizardParam* param);

/**
 * Flushes the array's cache and writes the wizard's parameters. Every model.
 *
 * The system's parameters go first, then those of each controller; when the array refuses some, the
 * ones before stay written. KX_TestWizardParam() finds that out beforehand.
 * @param name The unit.
 * @param[in,out] param The parameters; only an unknown `target_id_mode` is changed.
 * @param revision The array's microcode revision; see KX_GetWizardParam().
 * @param deviceType Its cabinet.
 * @retval QELM_E_INVALID_ARGUMENT The revision is not one of the unit's model, or `port_d_ctl`,
 *   `delay_time`, an address or the target IDs are invalid. Nothing is written.
 * @retval QELM_E_PROTOCOL The array reports an unknown interface board. Nothing is written.
 */
KXResult KX_SetWizardParam(const char* name, WizardParam* param, const char* revision,
                           int deviceType);

/**
 * Has the array judge the wizard's parameters without storing them. Every model. Arguments and
 * results are those of KX_SetWizardParam().
 * @param name The unit.
 * @param[in,out] param The parameters.
 * @param revision The array's microcode revision.
 * @param deviceType Its cabinet.
 */
KXResult KX_TestWizardParam(const char* name, WizardParam* param, const char* revision,
                            int deviceType);

QELM_END_DECLS

#endif
