/**
 * @file
 * The unit registry: the arrays that this host manages, each under a name.
 *
 * The registry is the file "utlprm.inf" under the installation root; every call reads it afresh.
 * Reading it can give #QELM_E_NO_ROOT, #QELM_E_REGISTRY_IO, #QELM_E_REGISTRY_INVALID,
 * #QELM_E_TOO_MANY_UNITS and #QELM_E_TOO_MANY_GROUPS. A change that fails leaves it as it was.
 */
#ifndef QELM_REGISTRY_H
#define QELM_REGISTRY_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

/** The most units that the registry holds. */
#define QELM_MAX_UNITS 1024

/** How the controllers of a unit are reached. */
enum KXConnectType {
  QELM_CONNECT_RS232C = 0x10, /**< A serial line at 9600 baud. */
  QELM_CONNECT_LAN = 0x11,    /**< TCP, port 2000. */
  QELM_CONNECT_SCSI = 0x70    /**< Can stand in the registry, but no connection is made. */
};

/** How many controllers a unit has. */
enum KXConfiguration {
  QELM_SINGLE = 0, /**< Controller 0 alone. */
  QELM_DUAL = 1    /**< Controllers 0 and 1. */
};

/** The registration of one array. Every text ends with a NUL within its field. */
typedef struct UnitParam {
  char unit_name[17];         /**< 1 to 16 characters, unique; case matters. */
  char group_name[17];        /**< Up to 16 characters; empty for no group. */
  unsigned char connect_type; /**< A ::KXConnectType. */
  signed char kx_type;        /**< A ::KXModel. */
  signed char unit_conf;      /**< A ::KXConfiguration. */
  unsigned char alert;        /**< 1 when alerts are sent for this unit, else 0. */
  char ctl0[80];              /**< Host name, dotted address or serial device of controller 0. */
  char ctl1[80]; /**< The same for controller 1. Empty if SINGLE; DUAL needs one of the two. */
} UnitParam;

/**
 * Counts the registered units.
 * @param[out] count Their number.
 */
KXResult KX_GetUnitCount(int* count);

/**
 * Lists the registered units: by group name, those without a group last.
 * @param max The number of records that `table` has room for; not negative.
 * @param[out] table Receives one record per unit; the records behind them are left alone.
 * @retval QELM_E_TOO_MANY_UNITS More than `max` units are registered.
 */
KXResult KX_GetUnitParamTable(int max, UnitParam* table);

/**
 * Reads the registration of one unit, a KX110 too. The array is not contacted.
 * @param name The unit.
 * @param[out] param Its record.
 */
KXResult KX_GetUnitParam(const char* name, UnitParam* param);

/**
 * Registers an array, after every controller that the record names has answered.
 * @param param The record.
 * @retval QELM_E_INVALID_ARGUMENT The record is invalid, or the registry cannot hold it as it is:
 *   a name that begins with "#", a text with outer blanks, a line break or a final backslash.
 * @retval QELM_E_UNIT_EXISTS The name is taken.
 * @retval QELM_E_WRONG_MODEL The record is that of a KX110.
 * @retval QELM_E_RECORD_MISMATCH The array's model, configuration or controller number differs.
 */
KXResult KX_UnitAdd(const UnitParam* param);

/**
 * Replaces a registration, with the checks and codes of KX_UnitAdd(). The array is contacted
 * unless only name, group or alert change.
 * @param name The unit's present name.
 * @param param The new record.
 */
KXResult KX_UnitChange(const char* name, const UnitParam* param);

/**
 * Removes a registration. The array is not contacted.
 * @param name The unit.
 */
KXResult KX_UnitDelete(const char* name);

QELM_END_DECLS

#endif
