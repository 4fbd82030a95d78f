/**
 * @file
 * Error thresholds, the warning report mode, prefetch and online verification. Every model, unless
 * a function says otherwise. A function that refuses a record has changed nothing on the array.
 */
#ifndef QELM_SETTINGS_H
#define QELM_SETTINGS_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

/** The error counts at which the array gives a part up, each 0 to 65535. */
typedef struct Threshold {
  int mechanical_recover;   /**< Recovered mechanical errors. */
  int mechanical_unrecover; /**< Unrecovered mechanical errors. */
  int media_recover;        /**< Recovered media errors. */
  int media_unrecover;      /**< Unrecovered media errors. */
  int read_write_recover;   /**< Recovered read and write errors. */
  int read_write_unrecover; /**< Unrecovered read and write errors. */
  int drive_recover;        /**< Recovered drive errors. */
  int drive_unrecover;      /**< Unrecovered drive errors. */
  int controller_recover;   /**< Recovered errors of the controller's hardware. */
  int controller_unrecover; /**< Unrecovered errors of the controller's hardware. */
  int scsi_recover;         /**< Recovered SCSI errors. */
  int scsi_unrecover;       /**< Unrecovered SCSI errors. */
  int correctable_error;    /**< Correctable errors. */
  int uncorrectable_error;  /**< Uncorrectable errors. */
} Threshold;

/** How the array reports warnings. */
typedef struct WarningInfo {
  int report_mode; /**< The array's code for the mode, 0 to 15. */
} WarningInfo;

/** How much the array reads ahead into its cache ("staging"), in the array's own units. */
typedef struct PrefetchInformation {
  int stg_rd0;      /**< The staging size for RAID 0, 0 to 65535. */
  int stg_rd1;      /**< The staging size for RAID 1, 0 to 65535. */
  int stg_rd5;      /**< The staging size for RAID 5, 0 to 65535. */
  int stg_next;     /**< The next-block setting, 0 to 255. */
  int stg_hed_size; /**< The head size, 0 to 255. */
} PrefetchInformation;

#define QELM_VERIFY_ON 0x80 /**< OnlineVerify::test while verification is on. */

/** The verification of the drives in the background. */
typedef struct OnlineVerify {
  unsigned char test; /**< #QELM_VERIFY_ON or 0. Only that bit counts: 1 switches it off. */
  int idling_time;    /**< The idle time before it starts, 0 to 127; 0 reads back as 10. */
} OnlineVerify;

/**
 * Reads the error thresholds.
 * @param name The unit.
 * @param[out] threshold Receives them.
 */
KXResult KX_GetThreshold(const char* name, Threshold* threshold);

/**
 * Sets all error thresholds.
 * @param name The unit.
 * @param threshold The new ones.
 * @retval QELM_E_INVALID_ARGUMENT A value is out of range.
 */
KXResult KX_SetThreshold(const char* name, const Threshold* threshold);

/**
 * Reads the warning report mode. KX330 and KX440.
 * @param name The unit.
 * @param[out] info Receives it.
 * @retval QELM_E_NOT_SUPPORTED The unit is a KX220.
 */
KXResult KX_GetWarningInfo(const char* name, WarningInfo* info);

/**
 * Sets the warning report mode. KX330 and KX440.
 * @param name The unit.
 * @param info The new mode.
 * @retval QELM_E_INVALID_ARGUMENT The mode is out of range.
 * @retval QELM_E_NOT_SUPPORTED The unit is a KX220.
 */
KXResult KX_SetWarningInfo(const char* name, const WarningInfo* info);

/**
 * Reads the prefetch settings.
 * @param name The unit.
 * @param[out] info Receives them.
 */
KXResult KX_GetPrefetchInformation(const char* name, PrefetchInformation* info);

/**
 * Sets all prefetch settings.
 * @param name The unit.
 * @param info The new ones.
 * @retval QELM_E_INVALID_ARGUMENT A value is out of range.
 */
KXResult KX_SetPrefetchInformation(const char* name, const PrefetchInformation* info);

/**
 * Reads the settings of online verification.
 * @param name The unit.
 * @param[out] verify Receives them.
 */
KXResult KX_GetOnlineVerify(const char* name, OnlineVerify* verify);

/**
 * Switches online verification on or off, and sets its idle time.
 * @param name The unit.
 * @param verify The new settings.
 * @retval QELM_E_INVALID_ARGUMENT The idle time is out of range.
 */
KXResult KX_SetOnlineVerify(const char* name, const OnlineVerify* verify);

QELM_END_DECLS

#endif
