/**
 * @file
 * Host groups: each host port of a KX440 sorts its hosts into up to 128 groups, and each group has
 * its own options (host_options.h) and its own view of the logical units (lu_mapping.h).
 *
 * Group 0 of a port always serves. The others need the LUN-management option and the port's
 * host-group security, which KX_SetWWNHGInformation() switches on.
 *
 * KX440 from microcode "0602" on. Another model gives #QELM_E_WRONG_MODEL, older microcode
 * #QELM_E_NOT_SUPPORTED. A refused change writes nothing, not even for the groups before the one
 * at fault.
 */
#ifndef QELM_HOST_GROUPS_H
#define QELM_HOST_GROUPS_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

/** The host groups of one port. */
#define QELM_HOST_GROUPS 128

/** One host group. */
typedef struct HGInfo {
  unsigned char valid; /**< 1 defined, 0 not defined. */
  char hgname[9];      /**< Its name. */
} HGInfo;

/** The host groups of one port. */
typedef struct HGPortInfo {
  unsigned char security;      /**< 1 when the port's host-group security is on. */
  HGInfo hg[QELM_HOST_GROUPS]; /**< By group number. */
} HGPortInfo;

/** The host groups of one controller. */
typedef struct HGCtlInfo {
  HGPortInfo port[2]; /**< By port. */
} HGCtlInfo;

/** The host groups of an array. */
typedef struct HGList {
  unsigned char lun_manage; /**< 1 when the LUN-management option (code 10) is switched on. */
  HGCtlInfo ctl[2];         /**< By controller. */
} HGList;

/** What can be set of a host group. */
typedef struct HGConfig {
  /**
   * 1 to 8 printable ASCII characters and a NUL. Blanks are allowed; the backslash, the double
   * quote, the grave accent and `/ : , ; * ? < > |` are not.
   */
  char hgname[9];
} HGConfig;

/** The groups of one port to delete. */
typedef struct DeleteHGPortList {
  unsigned char hg[QELM_HOST_GROUPS]; /**< By group number: 1, and no other value, marks it. */
} DeleteHGPortList;

/** The groups of one controller to delete. */
typedef struct DeleteHGCtlList {
  DeleteHGPortList port[2]; /**< By port. */
} DeleteHGCtlList;

/** The groups to delete. */
typedef struct DeleteHGList {
  DeleteHGCtlList ctl[2]; /**< By controller. */
} DeleteHGList;

/** The groups of one port to initialize. */
typedef struct InitHGPortList {
  unsigned char hg[QELM_HOST_GROUPS]; /**< By group number: 1, and no other value, marks it. */
} InitHGPortList;

/** The groups of one controller to initialize. */
typedef struct InitHGCtlList {
  InitHGPortList port[2]; /**< By port. */
} InitHGCtlList;

/** The groups to initialize. */
typedef struct InitHGList {
  InitHGCtlList ctl[2]; /**< By controller. */
} InitHGList;

/**
 * Lists the host groups of every port.
 * @param name The unit.
 * @param[out] list Receives them.
 */
KXResult KX_GetHGList(const char* name, HGList* list);

/**
 * Creates a host group.
 * @param name The unit.
 * @param ctl The controller, 0 or 1.
 * @param port Its port, 0 or 1.
 * @param group The new group's number, 0 to 127.
 * @param config Its name.
 * @retval QELM_E_HG_EXISTS The group is defined already.
 * @retval QELM_E_HG_NAME The name is not allowed.
 */
KXResult KX_CreateHG(const char* name, int ctl, int port, int group, const HGConfig* config);

/**
 * Renames a host group.
 * @param name The unit.
 * @param ctl The controller, 0 or 1.
 * @param port Its port, 0 or 1.
 * @param group The group, 0 to 127.
 * @param config The new name.
 * @retval QELM_E_NO_SUCH_HG The group is not defined.
 * @retval QELM_E_HG_NAME The name is not allowed.
 */
KXResult KX_ChangeHG(const char* name, int ctl, int port, int group, const HGConfig* config);

/**
 * Deletes host groups.
 * @param name The unit.
 * @param marks The groups.
 * @retval QELM_E_HG0_NOT_DELETABLE A group 0 is marked; see KX_InitHGList().
 * @retval QELM_E_NO_SUCH_HG A marked group is not defined.
 */
KXResult KX_DeleteHGList(const char* name, const DeleteHGList* marks);

/**
 * Has the array reset group 0 of some ports. The groups keep their names.
 * @param name The unit.
 * @param marks The groups.
 * @retval QELM_E_NOT_HG0 A group other than 0 is marked.
 * @retval QELM_E_NO_SUCH_HG A marked group is not defined.
 */
KXResult KX_InitHGList(const char* name, const InitHGList* marks);

QELM_END_DECLS

#endif
