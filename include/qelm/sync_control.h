/**
 * @file
 * The synchronous transfer rates of SCSI host ports. KX220 and KX330: a KX440 gives
 * #QELM_E_WRONG_MODEL, an array with fibre ports #QELM_E_WRONG_MODE.
 */
#ifndef QELM_SYNC_CONTROL_H
#define QELM_SYNC_CONTROL_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

#define QELM_SYNC_PORTS 4 /**< The ports of a ::SyncControl; an array may have fewer. */

/** The rate of one port. */
typedef struct SyncPort {
  /** The type of the port's interface board. A port is written only when this is 1, 2 or 3. */
  unsigned char board_type;
  /**
   * The array's code for the rate, 1 to 15, or 0 when none is set by hand. The codes 6 and 7 are
   * for boards of type 3; of the others they read as 5.
   */
  unsigned char rate;
} SyncPort;

/** The rates of one controller. */
typedef struct SyncControl {
  SyncPort port_val[QELM_SYNC_PORTS]; /**< By port; those that the array lacks read as 0. */
} SyncControl;

/**
 * Reads the rates of a controller's ports.
 * @param name The unit.
 * @param ctl The controller, 0 or 1.
 * @param[out] control Receives them.
 * @retval QELM_E_INVALID_CONTROLLER The unit has no such controller.
 */
KXResult KX_GetSyncControl(const char* name, int ctl, SyncControl* control);

/**
 * Sets the rates of a controller's ports. A port also gets a rate for the other types of board.
 * @param name The unit.
 * @param ctl The controller, 0 or 1.
 * @param control The new rates, with the board types that KX_GetSyncControl() reported.
 * @param fdBackup Not 0: the array also saves them on its floppy disk.
 * @retval QELM_E_INVALID_ARGUMENT A rate is above 15. Nothing is written.
 * @retval QELM_E_INVALID_CONTROLLER The unit has no such controller.
 */
KXResult KX_SetSyncControl(const char* name, int ctl, const SyncControl* control, int fdBackup);

QELM_END_DECLS

#endif
