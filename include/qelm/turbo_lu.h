/**
 * @file
 * Turbo LUs: each controller can keep one logical unit resident in its cache. From "0404".
 */
#ifndef QELM_TURBO_LU_H
#define QELM_TURBO_LU_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

/** In an `assign` member: the LU number beside it counts. */
#define QELM_TURBO_ASSIGNED 0x80

/** One controller's turbo LU, as it is and as it is reserved to become. */
typedef struct TurboLu_info {
  int current_status; /**< The array's state flag of the current turbo LU, 0 or 1. */
  int current_assign; /**< #QELM_TURBO_ASSIGNED or 0. */
  int current_lun;    /**< The current turbo LU. */
  int reserve_assign; /**< #QELM_TURBO_ASSIGNED or 0; note that 1 means 0. */
  int reserve_lun;    /**< The reserved one; when assigned it must fit 8 bits (KX440: 16). */
} TurboLu_info;

/** The turbo LUs of an array. */
typedef struct TurboLu {
  int option;          /**< 1 when option 1 is switched on; else 0. */
  TurboLu_info ctl[2]; /**< By controller. */
} TurboLu;

/**
 * Reads the turbo LUs.
 * @param name The unit.
 * @param[out] turbo Receives them.
 */
KXResult KX_GetTurboLU(const char* name, TurboLu* turbo);

/**
 * Reserves the turbo LUs of both controllers.
 * @param name The unit.
 * @param turbo Only `reserve_assign` and `reserve_lun` are written.
 * @retval QELM_E_WRONG_MODE The unit has a single controller.
 */
KXResult KX_SetTurboLU(const char* name, const TurboLu* turbo);

QELM_END_DECLS

#endif
