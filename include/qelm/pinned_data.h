/**
 * @file
 * Pinned data (PIN): what a controller holds in its cache because it cannot write it to the drives.
 * These functions only read.
 */
#ifndef QELM_PINNED_DATA_H
#define QELM_PINNED_DATA_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

/** The pinned-data value of every logical unit, by itself and seen through unification. */
typedef struct PINInformation {
  int unite_option;            /**< 1 when LU unification is available, else 0. */
  int single_lu[QELM_MAX_LUS]; /**< Each unit's own value, as the array reports it. */
  /**
   * For a unified unit the sum of its members, for any other member 0, else the unit's own value.
   * All 0 when `unite_option` is.
   */
  int unite_lu[QELM_MAX_LUS];
} PINInformation;

/**
 * Estimates how long reading a controller's pinned-data areas takes over the unit's connection.
 * KX220 from revision "0401/A", and KX330.
 * @param name The unit.
 * @param lun The logical unit to address the request to.
 * @param[out] minutes The estimate; at least 1.
 * @retval QELM_E_WRONG_MODEL A KX440.
 * @retval QELM_E_NOT_SUPPORTED Older microcode.
 * @retval QELM_E_PROTOCOL The controller's list of memory areas is cut off.
 */
KXResult KX_GetPinInfoGetTime(const char* name, int lun, uint32_t* minutes);

/**
 * Counts the pinned cache segments of one logical unit, by reading the controller's whole table of
 * segments. KX220 from revision "0401/A".
 * @param name The unit.
 * @param lun The logical unit.
 * @param[out] count The segments; after a failure within the table, those counted until then.
 * @retval QELM_E_WRONG_MODEL A KX440.
 * @retval QELM_E_NOT_SUPPORTED A KX330, or older microcode.
 * @retval QELM_E_PROTOCOL The controller's list of memory areas is cut off, or it sent less of the
 *   table than was asked for.
 */
KXResult KX_GetPinInfo(const char* name, int lun, uint32_t* count);

/**
 * Reads the pinned-data value of every logical unit. KX330 and KX440.
 * @param name The unit.
 * @param[out] values #QELM_MAX_LUS entries; 0 for a unit that is not defined. A KX330 writes the
 * first 128 and leaves the others alone.
 * @retval QELM_E_NOT_SUPPORTED A KX220.
 */
KXResult KX_GetPinInfo2(const char* name, int* values);

/**
 * Reads the pinned-data values, also of the unified logical units. KX330 and KX440; the unified
 * view needs revision "0509".
 *
 * The array's answer that it lacks the feature counts as success, and leaves 0 in what could not be
 * read. Any other failure to read the members of a unified unit is the result; that unit's
 * `unite_lu` is then 0, and the rest of the record is filled.
 * @param name The unit.
 * @param[out] info The values.
 * @retval QELM_E_NOT_SUPPORTED A KX220.
 */
KXResult KX_GetIntegrationPinInfo(const char* name, PINInformation* info);

QELM_END_DECLS

#endif
