/**
 * @file
 * Integrated LUs: a parent and its children, which hosts see as one large logical unit.
 * KX330 and KX440; a KX220 gives #QELM_E_NOT_SUPPORTED.
 */
#ifndef QELM_INTEGRATED_LUS_H
#define QELM_INTEGRATED_LUS_H

#include <qelm/base.h>
#include <qelm/logical_units.h>

QELM_BEGIN_DECLS

/** A logical unit's place in an integrated LU. */
enum KXUniteRole {
  QELM_UNITE_NONE = 0,   /**< It belongs to none. */
  QELM_UNITE_PARENT = 1, /**< It gives the whole its number. */
  QELM_UNITE_CHILD = 2   /**< It adds its capacity to a parent. */
};

/** A request to unite or to separate. The LU numbers must fit 8 bits; on a KX440, 16. */
typedef struct IntegrationLUSet {
  int operation;  /**< The array's code for uniting or for separating; passed on as it is. */
  int parent_lun; /**< The parent. */
  int child_lun;  /**< The LU that joins or leaves it. */
} IntegrationLUSet;

/** One logical unit. All members but the first are filled for a parent alone. */
typedef struct UniteLU {
  int unite_info;              /**< A ::KXUniteRole. */
  int status;                  /**< The ::KXLuStatus of the whole. */
  uint32_t capacity;           /**< The capacity of the whole, in blocks. */
  int child_lu_count;          /**< The number of children. */
  int child_lun[QELM_MAX_LUS]; /**< Their LU numbers, in the array's order. */
} UniteLU;

/** All integrated LUs. At over 1 MB, this record does not belong on a stack. */
typedef struct IntegrationLUInfo {
  int integration_lu;               /**< 1 when option 7 is switched on; else all is zero. */
  UniteLU unite_info[QELM_MAX_LUS]; /**< By LU number. */
} IntegrationLUInfo;

/**
 * Unites a logical unit with a parent, or separates it again.
 * @param name The unit.
 * @param request What to do.
 */
KXResult KX_SetIntegrationLU(const char* name, const IntegrationLUSet* request);

/**
 * Lists the integrated LUs.
 * @param name The unit.
 * @param[out] info Receives them.
 */
KXResult KX_IntegrationLUInfo(const char* name, IntegrationLUInfo* info);

QELM_END_DECLS

#endif
