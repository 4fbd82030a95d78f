/**
 * @file
 * Formatting logical units, and following its progress.
 */
#ifndef QELM_FORMATTING_H
#define QELM_FORMATTING_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

/** How KX_LogicalUnitFormat() formats. Any other value acts as #QELM_FORMAT_START. */
enum KXFormatMode {
  QELM_FORMAT_WAIT = 0,  /**< Returns when the format has ended, however long that takes. */
  QELM_FORMAT_START = 1, /**< Returns as soon as the array has taken the command. */
  /** The same; from "0406" the LU is not looked up, and whichever controller answers gets it. */
  QELM_FORMAT_START_ANYWHERE = 2
};

/** The state of a logical unit's format. A code not named here comes with 0 percent. */
enum KXFormatState {
  QELM_FORMAT_DONE = 0,        /**< None is running; 100 percent. */
  QELM_FORMAT_RUNNING = 1,     /**< 1 to 99 percent. */
  QELM_FORMAT_FAILED = 2,      /**< -1 percent; the sense key and code say why. */
  QELM_FORMAT_ABORTED_3 = 3,   /**< Broken off; -1 percent. */
  QELM_FORMAT_ABORTED_4 = 4,   /**< Likewise. */
  QELM_FORMAT_NOT_STARTED = 5, /**< 0 percent. */
  QELM_FORMAT_COMPLETE = 6     /**< 100 percent on a KX440, 0 on the older models. */
};

/** The format of one logical unit. */
typedef struct LuFormatStatus {
  int status;              /**< A ::KXFormatState; a KX440's 5 and 6 are reported as 0. */
  int percent;             /**< 0 to 100, or -1. */
  int err_code_sense_key;  /**< The sense key of a failure; else 0. */
  int err_code_sense_code; /**< Its additional sense code times 256, plus the qualifier; else 0. */
} LuFormatStatus;

/** The formats of all logical units. */
typedef struct LuFormatStatusList {
  LuFormatStatus lu[QELM_MAX_LUS]; /**< By LU number; all zero beyond the model's LUs. */
} LuFormatStatusList;

/** The logical units that a KX440 is to format. */
typedef struct FormatList {
  unsigned char lu[QELM_MAX_LUS]; /**< By LU number; exactly 1 enters the LU. */
} FormatList;

/** One logical unit in a KX440's format list. */
typedef struct FormatStatus {
  unsigned char entry;     /**< The array's mark of an LU that is entered. */
  int status;              /**< A ::KXFormatState. */
  int percent;             /**< 0 to 100, or -1. */
  int err_code_sense_key;  /**< The sense key of a failure; else 0. */
  int err_code_sense_code; /**< Its additional sense code times 256, plus the qualifier; else 0. */
} FormatStatus;

/** A KX440's format list. The first three members are as the array reports them. */
typedef struct FormatStatusList {
  unsigned char mode;            /**< The list's format mode. */
  int totalpercent;              /**< The progress of the whole list. */
  int resttime;                  /**< The time that remains. */
  FormatStatus lu[QELM_MAX_LUS]; /**< By LU number. */
} FormatStatusList;

/**
 * Formats a logical unit, through the controller that owns it.
 * @warning This erases the logical unit's data.
 * @param name The unit.
 * @param lun The LU's number.
 * @param mode A ::KXFormatMode.
 * @retval QELM_E_NO_SUCH_LU It is not defined.
 * @retval QELM_E_NO_HOST No host is registered for the controller that owns it.
 * @retval QELM_E_CANNOT_CONNECT That controller does not answer.
 */
KXResult KX_LogicalUnitFormat(const char* name, int lun, int mode);

/**
 * Formats a logical unit through a given controller, and waits for the end. The LU is not looked
 * up, and the array is not compared with its registration.
 * @warning This erases the logical unit's data.
 * @param name The unit.
 * @param lun 0 to 255; on a KX440 to 65535.
 * @param ctl 0 or 1.
 * @retval QELM_E_INVALID_CONTROLLER The unit has no such controller.
 */
KXResult KX_DirectFormat(const char* name, int lun, int ctl);

/**
 * Tells how far a logical unit's format has come.
 * @param name The unit.
 * @param lun The LU's number.
 * @param[out] percent Receives 1 to 99 while it runs and 100 once the LU is formatted; on a KX440,
 *   0 for an LU whose format has not started.
 * @retval QELM_E_NO_SUCH_LU It is not defined.
 * @retval QELM_E_LU_NOT_FORMATTED The format failed or was aborted, or the LU is detached. Before
 *   the KX440, also when no format has started.
 */
KXResult KX_LogicalUnitFormatStatus(const char* name, int lun, int* percent);

/**
 * Tells the state of every logical unit's format. From "0406".
 * @param name The unit.
 * @param[out] list Receives them.
 */
KXResult KX_LogicalUnitFormatStatusList(const char* name, LuFormatStatusList* list);

/**
 * Starts formatting several logical units. KX440 from "0602".
 * @warning This erases their data.
 * @param name The unit.
 * @param list The LUs.
 */
KXResult KX_EntryFormatList(const char* name, const FormatList* list);

/**
 * Tells how far the formats of KX_EntryFormatList() have come. KX440 from "0602".
 * @param name The unit.
 * @param[out] list Receives the array's list.
 */
KXResult KX_GetFormatStatusList(const char* name, FormatStatusList* list);

QELM_END_DECLS

#endif
