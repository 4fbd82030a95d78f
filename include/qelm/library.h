/**
 * @file
 * The library itself: its revision and its logs.
 *
 * Logs lie in the directory that `QELM_LOG_DIR_PATH` names, else in the one that the key "log" of
 * "qelm.conf" names, else in "log" under the installation root. A log that has reached 520000 bytes
 * is moved to its name with ".pre" appended. The four log functions write no "apilog" lines.
 */
#ifndef QELM_LIBRARY_H
#define QELM_LIBRARY_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

/**
 * Tells the revision of this interface.
 * @param[out] revision Receives "7.40"; at least 5 bytes.
 * @param[out] notice Receives the maker's notice line; at least 37 bytes.
 */
KXResult KX_APIRevision(char* revision, char* notice);

/** What a front end passes when it starts. */
typedef struct GUIInitialize {
  char qelm_path[250]; /**< Where the front end is installed. */
} GUIInitialize;

/**
 * Marks the start of a front end in "apilog", with an "Exit" line alone. Always succeeds.
 * @param settings Not looked at; may be null.
 */
KXResult KX_GUIInitialize(GUIInitialize* settings);

/**
 * Appends a time stamp and a text to a log of the caller's own in the log directory.
 * Nothing is written, and the result is 0, for a null argument or a name above 255 characters.
 * @param log The log's file name, used as it stands.
 * @param text Its first 230 characters are written.
 * @retval QELM_E_NO_ROOT Neither a log directory nor an installation root is set.
 */
KXResult KX_LogPut(const char* log, const char* text);

/**
 * Appends a time stamp and a text to "applog". A line that cannot be written is no failure.
 * @param text Its first 230 characters are written; null writes nothing.
 */
KXResult KX_AppLogPut(const char* text);

/**
 * Adds a line to "errlog.txt" under the installation root, whose last line stays "--- end ---".
 * A line that cannot be written is no failure.
 * @param text Written whole, without a time stamp; null writes nothing.
 */
KXResult KX_ErrLogPut(const char* text);

/**
 * Deletes "errlog.txt", if there is one.
 * @retval QELM_E_NO_ROOT The installation root is not set.
 */
KXResult KX_ErrLogDelete(void);

QELM_END_DECLS

#endif
