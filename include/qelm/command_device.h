/**
 * @file
 * The logical units through which hosts send commands to the array itself. KX330, and KX440 from
 * revision "0651"; any other array gives #QELM_E_NOT_SUPPORTED.
 */
#ifndef QELM_COMMAND_DEVICE_H
#define QELM_COMMAND_DEVICE_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

#define QELM_COMMAND_DEVICES 2 /**< The command devices of an array. */

/** The command devices. */
typedef struct CommandDevice {
  /**
   * 1 when the array offers them: a KX330 before revision "055D" needs option 6. Else 0, as are
   * all other members then. Read only.
   */
  int plov_lite;
  int mode;                           /**< The array's code for what a write does; reads as 0. */
  int valid[QELM_COMMAND_DEVICES];    /**< Not 0 for an entry in use; one byte. */
  int lu[QELM_COMMAND_DEVICES];       /**< Its logical unit. */
  int security[QELM_COMMAND_DEVICES]; /**< KX330: its security setting; one byte. */
  char sequence_no[5];                /**< KX330: the array's sequence number. */
} CommandDevice;

/**
 * Reads the command devices.
 * @param name The unit.
 * @param[out] device Receives them; it is cleared also when the call fails.
 */
KXResult KX_GetCommandDevice(const char* name, CommandDevice* device);

/**
 * Sets both command devices.
 * @param name The unit.
 * @param device The new settings.
 * @retval QELM_E_INVALID_ARGUMENT The `lu` of an entry in use is outside 0 to 255 (KX440: 0 to
 *   65535). Nothing is written.
 */
KXResult KX_SetCommandDevice(const char* name, const CommandDevice* device);

QELM_END_DECLS

#endif
