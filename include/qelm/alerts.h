/**
 * @file
 * The program that is run on an alert, and the alert interval. No array is contacted.
 *
 * They are kept in "Execap.cfg" and "interval.cfg" under the installation root; without a root a
 * function that needs one of them gives #QELM_E_NO_ROOT. A failed write leaves the old file as it
 * was.
 */
#ifndef QELM_ALERTS_H
#define QELM_ALERTS_H

#include <qelm/base.h>

#define QELM_PROGRAM_NAME_SIZE 500  /**< The bytes of a command line, NUL included. */
#define QELM_MIN_ALERT_INTERVAL 1   /**< The shortest alert interval, and the default. */
#define QELM_MAX_ALERT_INTERVAL 720 /**< The longest alert interval. */

/** The alert program. The two flags are stored for the caller; the library acts on neither. */
typedef struct ExProgramInfo {
  int32_t on_off;                            /**< 1: on; 0: off. */
  int32_t exec_mode;                         /**< 0 or 1. */
  char program_name[QELM_PROGRAM_NAME_SIZE]; /**< A command line for the shell, with its NUL. */
} ExProgramInfo;

QELM_BEGIN_DECLS

/**
 * Reads the stored alert program.
 * @param[out] info The settings; all zero after a failure.
 * @retval QELM_E_CANNOT_OPEN The file is missing or cannot be read.
 * @retval QELM_E_INVALID_FILE Its content is invalid.
 */
KXResult KX_GetExProgramInfo(ExProgramInfo* info);

/**
 * Stores the alert program.
 * @param info The settings.
 * @retval QELM_E_INVALID_ARGUMENT A flag is neither 0 nor 1; or the command lacks its NUL, holds
 *   LF, begins with "#", or is empty although `on_off` is 1.
 * @retval QELM_E_CANNOT_OPEN The file cannot be created.
 * @retval QELM_E_FILE_IO It cannot be written.
 */
KXResult KX_SetExProgramInfo(const ExProgramInfo* info);

/**
 * Hands the stored command to the shell as it stands, to run in the background with the rights of
 * the calling process. Its outcome is not awaited, so even a missing program gives success.
 * @retval QELM_E_PROGRAM_NOT_RUN The command is empty, or the shell did not take it.
 * @return Also the codes of KX_GetExProgramInfo().
 */
KXResult KX_ExecuteProgram(void);

/**
 * Runs a command like KX_ExecuteProgram(), but the one given. The stored one plays no part.
 * @param info The settings to try.
 * @retval QELM_E_INVALID_ARGUMENT The command lacks its NUL.
 * @retval QELM_E_PROGRAM_NOT_RUN The command is empty, or the shell did not take it.
 */
KXResult KX_ExecuteProgramTest(const ExProgramInfo* info);

/**
 * Reads the alert interval, which the library only stores for its caller. Writes no "Exit" line.
 * @param[out] interval 1 to 720; 1 when the file cannot be opened.
 * @retval QELM_E_INVALID_FILE The file holds no number (`interval` is 0), or one out of range
 *   (`interval` is that number).
 */
KXResult KX_GetAlertInterval(int* interval);

/**
 * Stores the alert interval. Writes no "Exit" line.
 * @param interval 1 to 720.
 * @retval QELM_E_CANNOT_OPEN The file cannot be created.
 * @retval QELM_E_FILE_IO It cannot be written.
 */
KXResult KX_SetAlertInterval(int interval);

QELM_END_DECLS

#endif
