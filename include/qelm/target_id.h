/**
 * @file
 * The target IDs on which the host ports of a KX220 or KX330 answer, and the logical units behind
 * them. A KX440 has host groups instead.
 */
#ifndef QELM_TARGET_ID_H
#define QELM_TARGET_ID_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

#define QELM_TARGET_PORTS 4  /**< The ports of a ::TargetId; an array may have fewer. */
#define QELM_TARGET_IDS 16   /**< The target IDs of a port. */
#define QELM_TARGET_LUNS 128 /**< The host LUNs of a target ID. */
#define QELM_TARGET_NONE 255 /**< In place of a target ID or a logical unit: there is none. */
#define QELM_FIBRE_TARGET 15 /**< The target ID whose table serves a fibre port. */

/** How a port presents logical units. */
enum KXTargetIdMode {
  QELM_TARGET_SINGLE = 0x00,  /**< One target ID, with all logical units behind it. */
  QELM_TARGET_MAPPING = 0x40, /**< Up to 16 target IDs, each with a table of host LUNs. */
  QELM_TARGET_MULTI = 0x80    /**< Up to 16 target IDs, each with one logical unit; SCSI only. */
};

/** The table of one target ID in mapping mode. */
typedef struct TargetLunList {
  /**
   * The logical unit under each host LUN, or #QELM_TARGET_NONE. Host LUNs and logical units both
   * end at 63 (127 in 128-LU mode); the entries beyond must be #QELM_TARGET_NONE.
   */
  unsigned char lun[QELM_TARGET_LUNS];
} TargetLunList;

/** One host port. Only the member of the mode in force counts; a read fills the others with 255. */
typedef struct TargetConfig {
  /** Single mode: the target ID, 0 to 15, or #QELM_TARGET_NONE. A fibre port has none. */
  unsigned char single;
  /** Multi mode: the logical unit of each target ID, or #QELM_TARGET_NONE. */
  unsigned char multi[QELM_TARGET_IDS];
  /**
   * Mapping mode: the table of each target ID. Of a fibre port, #QELM_FIBRE_TARGET alone is read.
   */
  TargetLunList mapping[QELM_TARGET_IDS];
} TargetConfig;

/** The target IDs of one controller. */
typedef struct TargetId {
  /**
   * The controller mode that KX_SetTargetId() sends along: 1 and 2 each switch their own flag on,
   * any other value switches both off. A read leaves it as it is.
   */
  int ctrl_flag;
  int target_id_mode;                            /**< A ::KXTargetIdMode, for all ports. */
  TargetConfig target_config[QELM_TARGET_PORTS]; /**< Ports A to D. */
} TargetId;

/**
 * Reads the target IDs of one controller. KX220 and KX330.
 *
 * A KX330 in 128-LU mode with SCSI ports keeps none: the call succeeds and fills neither record.
 * @param name The unit.
 * @param ctl The controller, 0 or 1.
 * @param[out] current The settings in force.
 * @param[out] reserved Those that the next reboot brings into force.
 * @retval QELM_E_WRONG_MODEL The unit is a KX440.
 * @retval QELM_E_INVALID_CONTROLLER The unit has no such controller.
 */
KXResult KX_GetTargetId(const char* name, int ctl, TargetId* current, TargetId* reserved);

/**
 * Replaces the reserved target IDs of one controller; they take effect at the next reboot. The
 * tables of the two modes not chosen are emptied. KX220 and KX330.
 * @param name The unit.
 * @param ctl The controller, 0 or 1.
 * @param settings The new settings. Ports that the array lacks are ignored.
 * @param fdBackup Not 0: the array also saves the settings to its floppy disk.
 * @retval QELM_E_INVALID_ARGUMENT An unknown mode, multi mode on fibre ports, or a target ID, host
 *   LUN or logical unit out of range. Nothing is written.
 * @retval QELM_E_WRONG_MODE The unit is in 128-LU mode and has SCSI ports.
 * @retval QELM_E_WRONG_MODEL The unit is a KX440.
 * @retval QELM_E_INVALID_CONTROLLER The unit has no such controller.
 */
KXResult KX_SetTargetId(const char* name, int ctl, const TargetId* settings, int fdBackup);

QELM_END_DECLS

#endif
