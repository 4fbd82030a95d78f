/**
 * @file
 * Dumps and traces of the controllers, for the service engineer.
 *
 * `ctl` names the controller whose data is wanted; either controller can be the one that delivers
 * it. A file is replaced, and keeps what had arrived when a call fails.
 */
#ifndef QELM_TRACES_H
#define QELM_TRACES_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

/** The sizes of the trace texts in bytes, each with its NUL. */
enum KXTraceSize {
  QELM_TRACE_TEXT_SIZE = 144000,       /**< The buffer of KX_GetTraceText(). */
  QELM_WEB_TRACE_COMMON_SIZE = 192000, /**< The array's web trace. */
  QELM_WEB_TRACE_CTL_SIZE = 12000      /**< A controller's web trace. */
};

/** The memory area that KX_CreateTraceFile2() can copy. */
#define QELM_MEMORY_AREA_VRS 0

/** When a controller took its automatic dump, by its own clock. */
typedef struct AutoDump {
  int year;    /**< 1990 to 2089; 0 when the controller holds no dump. */
  int month;   /**< 1 to 12; 0 when it holds none. */
  int date;    /**< The day of the month. */
  int hours;   /**< 0 to 23. */
  int minutes; /**< 0 to 59. */
  int seconds; /**< 0 to 59. */
  int flag;    /**< The flag word of the dump's header, as it stands. */
} AutoDump;

/**
 * The web traces as text. Each line has 80 characters on a KX330 and 128 on a KX440, padded with
 * blanks, and a newline. Lines that do not fit are left out.
 */
typedef struct WebTrace {
  char common[QELM_WEB_TRACE_COMMON_SIZE]; /**< The array's. */
  char ctl0[QELM_WEB_TRACE_CTL_SIZE];      /**< That of controller 0. */
  char ctl1[QELM_WEB_TRACE_CTL_SIZE];      /**< That of controller 1. */
  int common_len;                          /**< The length of `common`, without its NUL. */
  int ctl0_len;                            /**< The length of `ctl0`. */
  int ctl1_len;                            /**< The length of `ctl1`. */
} WebTrace;

/**
 * Tells whether a controller holds an automatic dump, and from when. KX220 and KX330.
 * @param name The unit; null gives #QELM_E_NO_SUCH_UNIT.
 * @param ctl 0 or 1; else #QELM_E_INVALID_CONTROLLER.
 * @param[out] dump Receives the time; untouched after a failure.
 */
KXResult KX_GetAutoDump(const char* name, int ctl, AutoDump* dump);

/**
 * Copies a controller's automatic dump into a file. KX220 and KX330.
 * @param name The unit; null gives #QELM_E_NO_SUCH_UNIT.
 * @param ctl 0 or 1; else #QELM_E_INVALID_CONTROLLER.
 * @param path The file to write.
 * @retval QELM_E_CANNOT_OPEN The file cannot be created.
 * @retval QELM_E_FILE_IO It cannot be written.
 * @retval QELM_E_DUMP_CHANGED The controller took a new dump meanwhile; the file mixes the two.
 */
KXResult KX_OutputAutoDump(const char* name, int ctl, const char* path);

/**
 * Copies an area of a controller's memory into a file. KX330.
 * @param name The unit.
 * @param area #QELM_MEMORY_AREA_VRS; any other value gives an empty file.
 * @param path The file to write.
 * @retval QELM_E_NOT_SUPPORTED The unit is a KX220.
 * @retval QELM_E_CANNOT_OPEN The file cannot be created, or the path is null.
 * @retval QELM_E_FILE_IO It cannot be written.
 * @retval QELM_E_PROTOCOL The controller's list of memory areas is cut off; no file is made.
 * @retval QELM_E_SHORT_MEMORY_READ The controller sent less than was asked for.
 */
KXResult KX_CreateTraceFile2(const char* name, int area, const char* path);

/**
 * Copies a controller's trace into a file; that of a KX220 is preceded by the ten characters
 * "KX220TRACE". KX220 and KX330.
 * @param name The unit.
 * @param area The acquire area, 0 to 255.
 * @param kind The trace kind, 0 to 255; a KX220 has no kind 26. On the LAN, kinds 254 and 255 take
 *   2 seconds for every 32000 bytes.
 * @param ctl 0 or 1.
 * @param path The file to write.
 * @retval QELM_E_CANNOT_OPEN The file cannot be created, or the path is null.
 * @retval QELM_E_FILE_IO It cannot be written.
 */
KXResult KX_CreateTraceFile(const char* name, int area, int kind, int ctl, const char* path);

/**
 * Reads the three web traces. A busy array is asked up to six times for each, a second apart. On a
 * serial line every 1024 bytes take 2 seconds. KX330 and KX440.
 * @param name The unit.
 * @param[out] trace Receives the texts; all zeros after a failure.
 * @retval QELM_E_NOT_SUPPORTED The unit is a KX220.
 */
KXResult KX_GetWebTrace(const char* name, WebTrace* trace);

/**
 * Reads a controller's trace as text, oldest entry first. It leaves the trace in "traceb.log" and
 * the whole text in "trace.log", both in the process's working directory. KX220.
 * @param name The unit.
 * @param area The acquire area, 0 to 255.
 * @param kind The trace kind, 0 to 13. Kind 12 has no text form and gives an empty text.
 * @param ctl 0 or 1.
 * @param[out] text Receives as much of the text as fits #QELM_TRACE_TEXT_SIZE bytes, with a NUL;
 *   untouched after a failure.
 * @retval QELM_E_NOT_SUPPORTED The unit is a KX330.
 * @retval QELM_E_CANNOT_OPEN One of the two files cannot be created or opened.
 * @retval QELM_E_FILE_IO "traceb.log" cannot be written.
 * @retval QELM_E_SYSTEM "trace.log" cannot be written.
 * @retval QELM_E_PROTOCOL The trace is damaged.
 */
KXResult KX_GetTraceText(const char* name, int area, int kind, int ctl, char* text);

QELM_END_DECLS

#endif
