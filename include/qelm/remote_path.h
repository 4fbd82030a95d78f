/**
 * @file
 * The link to a partner array for remote verification (ZELK). KX330 and KX440; a KX220 gives
 * #QELM_E_NOT_SUPPORTED.
 */
#ifndef QELM_REMOTE_PATH_H
#define QELM_REMOTE_PATH_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

#define QELM_REMOTE_PATHS 2    /**< The paths to a partner. */
#define QELM_REMOTE_PARTNERS 8 /**< The entries of a ::ZelkSrcInfo. */

/** The state of a path. */
enum KXPathStatus {
  QELM_PATH_UNDEFINED = 0, /**< Not defined. */
  QELM_PATH_NORMAL = 1,    /**< Working. */
  QELM_PATH_DETACHED = 2,  /**< Failed. */
  QELM_PATH_DIAGNOSING = 3 /**< Being tested. */
};

/** One path, from a port of this array to a port of the partner. */
typedef struct ZelkSrcPath {
  int path_status;   /**< A ::KXPathStatus. Read only. */
  int self_ctl_no;   /**< This array's controller. On a KX440 it is always the path's number. */
  int self_port_no;  /**< This array's port. */
  int other_ctl_no;  /**< The partner's controller. */
  int other_port_no; /**< The partner's port. */
} ZelkSrcPath;

/** A partner array. */
typedef struct ZelkSrcArrayUnit {
  int valid;                           /**< Not 0 when the entry is in use. Read only. */
  int other_detect_id;                 /**< KX330: its detect ID. */
  char other_serial_no[9];             /**< Its serial number: 4 characters, on a KX440 8. */
  char other_sequence_no[5];           /**< Its sequence number. */
  ZelkSrcPath path[QELM_REMOTE_PATHS]; /**< The paths to it. */
} ZelkSrcArrayUnit;

/** This array and its partner. */
typedef struct ZelkSrcInfo {
  /** 1 when option 9 is on, or on a KX330 option 8. Else 0, as are all other members then. */
  int zelksrc_option;
  int self_detect_id;       /**< KX330: this array's detect ID. */
  char self_serial_no[9];   /**< Its serial number: 4 characters, on a KX440 8. */
  char self_sequence_no[5]; /**< Its sequence number. */
  ZelkSrcArrayUnit arrayunit[QELM_REMOTE_PARTNERS]; /**< Only the first is ever filled. */
} ZelkSrcInfo;

/**
 * Reads the link.
 * @param name The unit.
 * @param[out] info Receives it.
 */
KXResult KX_GetZelkSrcPath(const char* name, ZelkSrcInfo* info);

/**
 * Defines the partner and both paths to it.
 * @param name The unit.
 * @param partner The partner.
 * @retval QELM_E_INVALID_ARGUMENT A number is outside 0 to 255. Nothing is written.
 * @retval QELM_E_SHORT_PAGE The array's page has no room for the second path. Nothing is written.
 */
KXResult KX_SetZelkSrcPath(const char* name, const ZelkSrcArrayUnit* partner);

/**
 * Removes the partner and its paths.
 * @param name The unit.
 */
KXResult KX_DelZelkSrcPath(const char* name);

QELM_END_DECLS

#endif
