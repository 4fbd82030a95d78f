/**
 * @file
 * The system and tuning parameters of a KX440 from revision "0652". Another model gives
 * #QELM_E_WRONG_MODEL, older microcode #QELM_E_NOT_SUPPORTED.
 */
#ifndef QELM_TUNING_H
#define QELM_TUNING_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

/** One controller's share of an ::OnlineSystemParam. */
typedef struct SystemParamCtl {
  /** The error output mode: 0, 1 or 3. The two low bits count, and 2 is written as 0. */
  unsigned char error_out;
  unsigned char write_verify; /**< The array's own bit: 1 switches write-and-verify off. */
} SystemParamCtl;

/** The system parameters that need no reboot. A flag is 1 or 0; any other value is written as 0. */
typedef struct OnlineSystemParam {
  unsigned char procom;              /**< PROCOM mode. */
  unsigned char warning_report;      /**< Report warnings. */
  unsigned char hit_guarantee;       /**< Cache hit guarantee. */
  unsigned char nx_connect;          /**< NX host connection mode. */
  unsigned char auto_reconst;        /**< Automatic reconstruction. */
  unsigned char force_write_through; /**< Forced write-through. */
  unsigned char change_lu;           /**< The logical-unit change mode. */
  unsigned char multi_stream;        /**< Multi-stream mode. */
  unsigned char multi_stream_write;  /**< Multi-stream mode for writes. */
  unsigned char multi_stream_read;   /**< Multi-stream mode for reads. */
  unsigned char command_que;         /**< The array's own bit: 1 switches command queuing off. */
  unsigned char shutdown_chk1;       /**< Shutdown check 1. */
  unsigned char add_bat_unit;        /**< Unused: reads as 0 and is not written. */
  char web_title[33];    /**< The title of the array's web pages, without backslashes or quotes. */
  SystemParamCtl ctl[2]; /**< By controller. */
} OnlineSystemParam;

/** What a write of tuning parameters asks for. */
enum KXTuningMode {
  QELM_TUNING_APPLY = 0,        /**< Take the record's values. */
  QELM_TUNING_DEFAULT = 1,      /**< Go back to the array's defaults. */
  QELM_TUNING_DEFAULT_LU = 2,   /**< The same for the logical unit `def_lun`. Online tuning only. */
  QELM_TUNING_DEFAULT_OTHER = 3 /**< The array's further default request. Online tuning only. */
};

/** The tuning of one logical unit. */
typedef struct LUTuning {
  unsigned char pre_start; /**< When prefetch starts. */
} LUTuning;

/** The tuning parameters that need no reboot. */
typedef struct OnlineTuningParam {
  unsigned char def_mode;       /**< A ::KXTuningMode; reads as 0. */
  int def_lun;                  /**< For #QELM_TUNING_DEFAULT_LU, 0 to 511; reads as 0. */
  unsigned char dir_sweep;      /**< The directory sweep setting. */
  unsigned char dir_sweep_stop; /**< The directory sweep stop setting. */
  LUTuning lu[QELM_MAX_LUS];    /**< By logical unit. */
} OnlineTuningParam;

/** The buffer size, in the array's own code. */
typedef struct TuningParam {
  unsigned char def_mode;         /**< #QELM_TUNING_APPLY or #QELM_TUNING_DEFAULT; reads as 0. */
  unsigned char reserve_buf_size; /**< The size that is reserved for the next boot. */
  unsigned char current_buf_size; /**< The size in effect. Read only. */
} TuningParam;

/**
 * Reads the online system parameters.
 * @param name The unit.
 * @param[out] param Receives them.
 */
KXResult KX_GetOnlineSystemParam(const char* name, OnlineSystemParam* param);

/**
 * Sets all online system parameters. Flags of the array that the record does not name are cleared.
 * @param name The unit.
 * @param param The new ones.
 * @retval QELM_E_INVALID_WEB_TITLE The title holds a backslash or a quote. Nothing is written.
 */
KXResult KX_SetOnlineSystemParam(const char* name, const OnlineSystemParam* param);

/**
 * Reads the online tuning parameters.
 * @param name The unit.
 * @param[out] param Receives them.
 */
KXResult KX_GetOnlineTuningParam(const char* name, OnlineTuningParam* param);

/**
 * Sets all online tuning parameters, or asks for defaults.
 * @param name The unit.
 * @param param The request; its values count for #QELM_TUNING_APPLY alone.
 * @retval QELM_E_INVALID_ARGUMENT `def_mode` is out of range, or the `def_lun` that it needs.
 */
KXResult KX_SetOnlineTuningParam(const char* name, const OnlineTuningParam* param);

/**
 * Reads the buffer sizes.
 * @param name The unit.
 * @param[out] param Receives them.
 */
KXResult KX_GetTuningParam(const char* name, TuningParam* param);

/**
 * Reserves a buffer size, or asks for the default.
 * @param name The unit.
 * @param param The request.
 * @retval QELM_E_INVALID_ARGUMENT `def_mode` is out of range.
 */
KXResult KX_SetTuningParam(const char* name, const TuningParam* param);

/** Kept for the programs that call it: it does nothing, writes no log line and returns 0. */
KXResult KX_SetTresspassMode(void);

QELM_END_DECLS

#endif
