/**
 * @file
 * Types and constants that every family of functions uses.
 */
#ifndef QELM_BASE_H
#define QELM_BASE_H

#include <stdint.h>

/** @cond */
#ifdef __cplusplus
#define QELM_BEGIN_DECLS extern "C" {
#define QELM_END_DECLS }
#else
#define QELM_BEGIN_DECLS
#define QELM_END_DECLS
#endif
/** @endcond */

/** What every function returns: 0 for success, else one of the codes of results.h. */
typedef uint32_t KXResult;

/** The model types. */
enum KXModel {
  QELM_KX110 = 0, /**< Can stand in the registry, but no function serves it. */
  QELM_KX220 = 1, /**< Up to 6 RAID groups and 64 logical units. */
  QELM_KX330 = 2, /**< Up to 20 RAID groups and 64 logical units (128 in 128-LU mode). */
  QELM_KX440 = 3  /**< Up to 45 RAID groups and 512 logical units. */
};

/** The length of every list or table of logical units, whatever the model. */
#define QELM_MAX_LUS 512

/** As a controller number: controller 0, or controller 1 when that one fails. */
#define QELM_ANY_CONTROLLER (-1)

#endif
