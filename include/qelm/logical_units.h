/**
 * @file
 * Logical units (LUs): the slices of RAID groups that an array offers to hosts.
 *
 * An array holds 64 of them (KX220, KX330), 128 (KX330 in 128-LU mode) or 512 (KX440). A number
 * beyond that gives #QELM_E_INVALID_ARGUMENT. Sizes count in blocks of 512 bytes.
 */
#ifndef QELM_LOGICAL_UNITS_H
#define QELM_LOGICAL_UNITS_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

/** The state of a logical unit. */
enum KXLuStatus {
  QELM_LU_NORMAL = 0,        /**< Formatted and in service. */
  QELM_LU_UNDEFINED = 1,     /**< There is no such LU. */
  QELM_LU_UNFORMATTED = 2,   /**< Not formatted yet. */
  QELM_LU_REGRESSED = 3,     /**< In service without its redundancy. */
  QELM_LU_UNFORMATTED_4 = 4, /**< A further state of a KX440's LU that is not formatted yet. */
  QELM_LU_UNFORMATTED_5 = 5, /**< And another. */
  QELM_LU_DETACHED = 7       /**< Out of service. */
};

/** The values of LogicalUnit::lu_valid. */
enum KXLuValidity {
  QELM_LU_ABSENT = 0,     /**< There is no such LU. */
  QELM_LU_VALID = 1,      /**< The usual case. */
  QELM_LU_INVALIDATED = 4 /**< See KX_LogicalUnitInvalid(). */
};

/** A logical unit. */
typedef struct LogicalUnit {
  int luNumber;      /**< Its number. */
  int rgNumber;      /**< The RAID group that holds it. */
  int raid_level;    /**< That group's ::KXRaidLevel; a KX220 leaves this member alone. */
  int staging;       /**< The staging size, 0 to 65535. */
  uint32_t capacity; /**< In blocks. */
  int defaultCTL;    /**< The controller that owns it by default, 0 or 1. */
  int currentCTL;    /**< The controller that owns it now. */
  int status;        /**< A ::KXLuStatus. */
  int hostblock;     /**< The host's block length in bytes (KX220); else 0. */
  int lu_valid;      /**< A ::KXLuValidity. */
  int rg_last_lu;    /**< The array's mark on a group's last LU; a KX220 leaves it alone. */
} LogicalUnit;

/** What KX_LogicalUnitRealloc() is to do. The numbers must fit 16 bits. */
typedef struct LUReallocInfo {
  int lun;         /**< The LU whose space is reallocated. */
  uint32_t lusize; /**< The new capacity in blocks. */
  int newlun;      /**< The new number. */
} LUReallocInfo;

/**
 * Lists the logical units.
 * @param name The unit.
 * @param[out] lus #QELM_MAX_LUS records, by LU number. Of one whose `status` is #QELM_LU_UNDEFINED
 *   the other members mean nothing.
 */
KXResult KX_GetLogicalUnit(const char* name, LogicalUnit* lus);

/**
 * Reads one logical unit.
 * @param name The unit.
 * @param lun The LU's number.
 * @param[out] lu Receives it.
 * @retval QELM_E_NO_SUCH_LU It is not defined.
 */
KXResult KX_GetLogicalUnit1(const char* name, int lun, LogicalUnit* lu);

/**
 * Finds the last logical unit, which is the one that KX_LogicalUnitDelete() would delete.
 * @param name The unit.
 * @param[out] lun Receives its number, or -1 when there is no LU.
 */
KXResult KX_GetLastLogicalUnit(const char* name, int* lun);

/**
 * Creates a logical unit, which then needs formatting (see KX_LogicalUnitFormat()).
 *
 * On a KX220, and on a KX330 before "0509", it must take the number behind the last LU. Later
 * arrays accept any number, and refuse one that is in use themselves.
 * @param name The unit.
 * @param[in,out] lu `luNumber`, `rgNumber`, `staging`, `capacity` (0: all that is left in the
 *   group) and `defaultCTL`. A `defaultCTL` other than 0 means 1, and is changed to 1 in the
 *   record.
 */
KXResult KX_LogicalUnitAdd(const char* name, LogicalUnit* lu);

/**
 * Enlarges a logical unit.
 * @param name The unit.
 * @param lun The LU's number.
 * @param size In blocks; goes to the array as it is.
 * @retval QELM_E_NO_SUCH_LU It is not defined.
 */
KXResult KX_LogicalUnitExpand(const char* name, int lun, uint32_t size);

/**
 * Makes the other controller a logical unit's default controller.
 * @param name The unit.
 * @param lun The LU's number.
 * @retval QELM_E_NO_SUCH_LU It is not defined.
 */
KXResult KX_LogicalUnitChangeCtl(const char* name, int lun);

/**
 * Changes a logical unit's staging size.
 * @param name The unit.
 * @param lun The LU's number.
 * @param staging 0 to 65535.
 * @retval QELM_E_NO_SUCH_LU It is not defined.
 */
KXResult KX_LogicalUnitChangeStaging(const char* name, int lun, int staging);

/**
 * Deletes the last logical unit (see KX_GetLastLogicalUnit()).
 * @warning Its data is lost.
 * @param name The unit.
 * @retval QELM_E_NO_SUCH_LU The array has no LU.
 */
KXResult KX_LogicalUnitDelete(const char* name);

/**
 * Deletes every logical unit of a KX220 or KX330. The RAID groups stay.
 * @warning All data is lost.
 * @param name The unit.
 * @retval QELM_E_WRONG_MODEL A KX440.
 */
KXResult KX_LogicalUnitDeleteAll(const char* name);

/**
 * Marks a logical unit as #QELM_LU_INVALIDATED. KX440 from "0602".
 * @param name The unit.
 * @param lun The LU's number.
 */
KXResult KX_LogicalUnitInvalid(const char* name, int lun);

/**
 * Undoes KX_LogicalUnitInvalid(). KX440 from "0602".
 * @param name The unit.
 * @param lun The LU's number.
 */
KXResult KX_LogicalUnitRestore(const char* name, int lun);

/**
 * Reallocates a logical unit's space under a new number and capacity. KX440 from "0602".
 * @param name The unit.
 * @param request The LU, and what is to become of it.
 */
KXResult KX_LogicalUnitRealloc(const char* name, const LUReallocInfo* request);

/**
 * For maintenance: overwrites the table of logical units of a KX220 or KX330.
 * @warning This replaces every LU, and the array is not compared with its registration first.
 * @param name The unit.
 * @param lus 64 records. All members but `hostblock` are written; `raid_level` in the array's own
 *   coding, in which a KX330's RAID 0 is 128.
 * @retval QELM_E_INVALID_ARGUMENT The number or the group of a defined LU is outside 0 to 255.
 *   Nothing else is checked.
 * @retval QELM_E_NO_SUCH_UNIT The unit cannot be looked up, for whatever reason.
 * @retval QELM_E_WRONG_MODEL A KX440.
 */
KXResult KX_SetLogicalUnit64(const char* name, const LogicalUnit* lus);

QELM_END_DECLS

#endif
