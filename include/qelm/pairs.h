/**
 * @file
 * Copy pairs: logical units that an array keeps as copies of a primary one.
 *
 * A status is the array's pair information byte; 0 says that the LU is in no pair.
 */
#ifndef QELM_PAIRS_H
#define QELM_PAIRS_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

#define QELM_MAX_PRIMARIES 256 /**< The primaries that a ::PairInfo holds. */
#define QELM_MAX_MIRRORS 14    /**< The mirrors that it holds of each. */

/** A primary LU and its one copy. */
typedef struct CouplingLU {
  int primary_stat; /**< The primary's status. */
  int second_stat;  /**< The copy's. */
  int primary_lu;   /**< The primary's number. */
  int second_lu;    /**< The copy's. */
} CouplingLU;

/** The one-to-one pairs. */
typedef struct CouplingInfo {
  int plov_lite;    /**< 1 when option 6, 9 or (KX330) 8 is switched on; else all is zero. */
  int coupling_num; /**< The number of pairs. */
  CouplingLU coupling[QELM_MAX_LUS]; /**< The pairs, in the order of their primaries. */
} CouplingInfo;

/** One mirror of a primary LU. */
typedef struct MirrorLUInfo {
  int lun;    /**< Its number; -1 for none. */
  int status; /**< Its status. */
} MirrorLUInfo;

/** A primary LU and its mirrors. */
typedef struct PairLUInfo {
  int primary_lu;                        /**< The primary's number. */
  MirrorLUInfo m_info[QELM_MAX_MIRRORS]; /**< The mirrors; there can be gaps. */
} PairLUInfo;

/** The mirrored LUs of a KX440. What an array reports beyond the record's room is left out. */
typedef struct PairInfo {
  int option;                        /**< 1 when option 11 is switched on; else 0. */
  int pair_count;                    /**< The number of pairs, as the array reports it. */
  int mirror_enable_count;           /**< The most mirrors of one primary; 0 without pairs. */
  PairLUInfo lu[QELM_MAX_PRIMARIES]; /**< The primaries, in the order of their numbers. */
} PairInfo;

/**
 * Lists the one-to-one pairs. KX330 and KX440.
 * @param name The unit.
 * @param[out] info Receives them.
 * @retval QELM_E_NOT_SUPPORTED A KX220.
 */
KXResult KX_GetCouplingInfo(const char* name, CouplingInfo* info);

/**
 * Lists the mirrored LUs. KX440 from "0653".
 * @param name The unit.
 * @param[out] info Receives them.
 */
KXResult KX_GetPairLuInfo(const char* name, PairInfo* info);

/**
 * For maintenance: writes one pair into the array's table. The array is not compared with its
 * registration first.
 * @param name The unit.
 * @param pair Both LU numbers are 0 to 255. A `primary_stat` of 0 clears the copy's status too.
 */
KXResult KX_SetCouplingLU(const char* name, const CouplingLU* pair);

QELM_END_DECLS

#endif
