/**
 * @file
 * The hosts that are registered on each port of a KX440, by their world-wide names.
 *
 * A port has one table of hosts, with two views. ::WWNInformation grants each host logical units
 * (the LUN-security option, code 2); ::WWNHGInformation puts each into a host group (the
 * LUN-management option, code 10). The count and the names are the same in both.
 *
 * A world-wide name is 16 hexadecimal digits and a NUL, and reads in upper case.
 *
 * KX440 alone; another model gives #QELM_E_WRONG_MODEL.
 */
#ifndef QELM_WWN_SECURITY_H
#define QELM_WWN_SECURITY_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

/** The hosts that one port can register. */
#define QELM_PORT_HOSTS 128

/** Which commands of a host the LUN security checks. */
enum KXWwnCheckLevel {
  QELM_WWN_CHECK_INQUIRY = 0,     /**< INQUIRY alone. */
  QELM_WWN_CHECK_ALL_COMMANDS = 1 /**< All of them. */
};

/** The flag of a registered host. Bit 0 says whether its host-group number applies. */
enum KXHostFlag {
  QELM_HOST_UNASSIGNED = 2, /**< It belongs to no host group. */
  QELM_HOST_ASSIGNED = 3    /**< It belongs to one. */
};

/** A host, and the logical units that it may reach. */
typedef struct WWNPermInfo {
  char node_name[17];                    /**< Its node name. */
  char port_name[17];                    /**< Its port name. */
  unsigned char lun_security_bitmap[64]; /**< Logical unit n is bit 7 - n % 8 of byte n / 8. */
} WWNPermInfo;

/** The LUN security of one port. */
typedef struct WWNPortInfo {
  int lun_security;                        /**< 1 on, 0 off. */
  int permission_count;                    /**< The registered hosts, 0 to 128. */
  int security_chk_lv;                     /**< A ::KXWwnCheckLevel. */
  WWNPermInfo permission[QELM_PORT_HOSTS]; /**< The registered hosts come first. */
} WWNPortInfo;

/** The LUN security of one controller. */
typedef struct WWNCtlInfo {
  WWNPortInfo port[2]; /**< By port. */
} WWNCtlInfo;

/** The LUN security of an array. */
typedef struct WWNInformation {
  int lun_security_opt; /**< 1 when the LUN-security option is on; only read. */
  WWNCtlInfo ctl[2];    /**< By controller. */
} WWNInformation;

/** A host, and its host group. */
typedef struct WWNHostInfo {
  char node_name[17];     /**< Its node name; not all zeros. */
  char port_name[17];     /**< Its port name; not all zeros. */
  unsigned char hostflag; /**< A ::KXHostFlag; 0 in an unused entry. */
  int hg_number;          /**< Its host group; reads as 0 unless bit 0 of the flag is set. */
  char wname[9];          /**< A nickname: empty, or made like the name in ::HGConfig. */
} WWNHostInfo;

/** The hosts of one port. */
typedef struct WWNHGPortInfo {
  unsigned char security;           /**< The port's host-group security: 1 on, 0 off. */
  int wwn_count;                    /**< The registered hosts, 0 to 128. */
  WWNHostInfo wwn[QELM_PORT_HOSTS]; /**< The registered hosts come first. */
} WWNHGPortInfo;

/** The hosts of one controller. */
typedef struct WWNHGCtlInfo {
  WWNHGPortInfo port[2]; /**< By port. */
} WWNHGCtlInfo;

/** The hosts of an array, with their host groups. */
typedef struct WWNHGInformation {
  unsigned char lun_manage; /**< 1 when the LUN-management option is on; only read. */
  WWNHGCtlInfo ctl[2];      /**< By controller. */
} WWNHGInformation;

/**
 * Reads the LUN security of every port.
 * @param name The unit.
 * @param[out] security Receives it.
 * @retval QELM_E_OPTION_DISABLED The LUN-security option is off; the record is cleared.
 */
KXResult KX_GetWWNInformation(const char* name, WWNInformation* security);

/**
 * Writes the LUN security of every port. All 128 entries of a port are written whatever its count,
 * so the unused ones need names too: start from what KX_GetWWNInformation() gave.
 * @param name The unit.
 * @param security The settings.
 * @retval QELM_E_OPTION_DISABLED The LUN-security option is off.
 * @retval QELM_E_INVALID_ARGUMENT A count is out of range, a name is not 16 hexadecimal digits, or
 * a bitmap grants a logical unit that the array cannot have.
 */
KXResult KX_SetWWNInformation(const char* name, const WWNInformation* security);

/**
 * Reads the hosts of every port, with their host groups.
 * @param name The unit.
 * @param[out] hosts Receives them.
 * @retval QELM_E_NOT_SUPPORTED The microcode is older than "0602".
 * @retval QELM_E_OPTION_DISABLED The LUN-management option is off; the record is cleared.
 */
KXResult KX_GetWWNHGInformation(const char* name, WWNHGInformation* hosts);

/**
 * Writes the hosts and the host-group security of every port. The entries beyond a port's count
 * are written blank. The bitmaps of ::WWNInformation stay where they are, by position.
 * @param name The unit.
 * @param hosts The settings.
 * @retval QELM_E_NOT_SUPPORTED The microcode is older than "0602".
 * @retval QELM_E_OPTION_DISABLED The LUN-management option is off.
 * @retval QELM_E_NODE_NAME A host's node name has not 16 characters, or is all zeros.
 * @retval QELM_E_PORT_NAME The same for its port name.
 * @retval QELM_E_HG_NAME Its nickname is not allowed.
 * @retval QELM_E_INVALID_ARGUMENT A count is out of range; or a host has the flag 0, a name that is
 *   not hexadecimal, or a group number that applies and is neither -1 nor 0 to 255.
 */
KXResult KX_SetWWNHGInformation(const char* name, const WWNHGInformation* hosts);

QELM_END_DECLS

#endif
