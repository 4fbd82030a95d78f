/**
 * @file
 * The set-up wizard's values that a running KX330 takes without a reboot. A KX220 gives
 * #QELM_E_NOT_SUPPORTED, a KX440 #QELM_E_WRONG_MODEL.
 */
#ifndef QELM_RUNNING_OPTIONS_H
#define QELM_RUNNING_OPTIONS_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

/** The options of one controller's host ports. */
typedef struct NowWZPortOptions {
  /**
   * By [option][port]; a port that the array lacks reads as 0.
   * - [0] is the connection mode: 0 standard, 1 Open VMS, 2 Wolfpack, 4 TRESPASS, 16 and 24 the two
   *   path-switch modes. Any other value leaves the port's mode as it is.
   * - [1] holds the flags of option 2; those within 0xBFFE are written.
   * - [2] holds the flags of option 3; those within 0xFE00E000 are written.
   */
  int mode[3][2];
  int hp2_support; /**< 1 when the microcode has HP connection mode 2, else 0. Read only. */
} NowWZPortOptions;

/** The name by which hosts know a controller. */
typedef struct NowWZCtrlId {
  char id_front[9];   /**< The name. */
  char id_rear[3];    /**< The suffix that the array adds. Read only. */
  int ctrl_name_mode; /**< The array's byte that says whether the name is used. */
} NowWZCtrlId;

/** The values of one controller. */
typedef struct NowWZParameter {
  int fd_backup; /**< 0x80: a write is also saved on the array's floppy disk. Reads as 0. */
  NowWZPortOptions port_option; /**< The host ports. */
  NowWZCtrlId ctrl_id;          /**< The controller's name. */
} NowWZParameter;

/**
 * Reads the values that a controller runs with.
 * @param name The unit.
 * @param ctl The controller, 0 or 1, or #QELM_ANY_CONTROLLER.
 * @param[out] param Receives them.
 * @retval QELM_E_INVALID_CONTROLLER The unit has no such controller.
 */
KXResult KX_GetNowWZParam(const char* name, int ctl, NowWZParameter* param);

/**
 * Sets the values that a controller runs with.
 * @param name The unit.
 * @param ctl The controller, 0 or 1, or #QELM_ANY_CONTROLLER.
 * @param param The new values.
 * @retval QELM_E_INVALID_CONTROLLER The unit has no such controller.
 * @retval QELM_E_SHORT_PAGE The array's page has no room for a value. Nothing is written.
 */
KXResult KX_SetNowWZParam(const char* name, int ctl, const NowWZParameter* param);

QELM_END_DECLS

#endif
