/**
 * @file
 * Which logical units the hosts of each host group see, and under which LUNs.
 *
 * KX440 alone; another model gives #QELM_E_WRONG_MODEL.
 */
#ifndef QELM_LU_MAPPING_H
#define QELM_LU_MAPPING_H

#include <qelm/base.h>
#include <qelm/host_groups.h>

QELM_BEGIN_DECLS

/** The LUNs that a host can address. */
#define QELM_HOST_LUNS 256

/** In place of a logical unit: the LUN shows none. */
#define QELM_NOT_MAPPED (-1)

/** What one host group sees. */
typedef struct LuMappingHGInfo {
  /**
   * By LUN: a logical unit, or #QELM_NOT_MAPPED. To write another negative number, or one above
   * 65535, gives #QELM_E_INVALID_ARGUMENT.
   */
  int lu[QELM_HOST_LUNS];
} LuMappingHGInfo;

/** The mapping of one port. */
typedef struct LuMappingPortInfo {
  unsigned char security;               /**< 1 when its host-group security is on; only read. */
  LuMappingHGInfo hg[QELM_HOST_GROUPS]; /**< By group number. */
} LuMappingPortInfo;

/** The mapping of one controller. */
typedef struct LuMappingCtlInfo {
  LuMappingPortInfo port[2]; /**< By port. */
} LuMappingCtlInfo;

/** The mapping of an array. It takes 512 KiB: keep it off the stack. */
typedef struct LuMapping {
  int HostGroupValid;      /**< 1 when the LUN-management option (code 10) is on; only read. */
  int ctrl_flag;           /**< The control flag, of which the array gets bits 1-0; reads as 0. */
  int mapping_mode;        /**< 1 when the mapping is in effect, 0 when it is off. */
  LuMappingCtlInfo ctl[2]; /**< By controller. */
} LuMapping;

/**
 * Reads the mapping of every host group.
 * @param name The unit.
 * @param[out] mapping Receives it.
 */
KXResult KX_GetLuMappingListAll(const char* name, LuMapping* mapping);

/**
 * Writes the mapping mode and the mapping of every host group.
 * @warning Any `mapping_mode` but 1 clears the whole table, whatever the record holds.
 * @param name The unit.
 * @param mapping The mapping.
 */
KXResult KX_SetLuMappingListAll(const char* name, const LuMapping* mapping);

/**
 * Reads the mapping of one host group. The three refusals concern groups other than 0.
 * @param name The unit.
 * @param ctl The controller, 0 or 1.
 * @param port Its port, 0 or 1.
 * @param group The group, 0 to 127.
 * @param[out] mapping_mode Receives the array's mapping mode: 1 in effect, 0 off.
 * @param[out] mapping Receives the group's mapping.
 * @retval QELM_E_NOT_SUPPORTED The microcode is older than "0652".
 * @retval QELM_E_OPTION_DISABLED The LUN-management option is off.
 * @retval QELM_E_HG_SECURITY_OFF The port's host-group security is off.
 */
KXResult KX_GetLuMappingList(const char* name, int ctl, int port, int group, int* mapping_mode,
                             LuMappingHGInfo* mapping);

/**
 * Writes the mapping of one host group. It is also refused as KX_GetLuMappingList() is.
 * @param name The unit.
 * @param ctl The controller, 0 or 1.
 * @param port Its port, 0 or 1.
 * @param group The group, 0 to 127.
 * @param ctrl_flag The control flag, of which the array gets bits 1-0.
 * @param mapping All that the group is to see.
 * @retval QELM_E_MAPPING_OFF The mapping mode is off; see KX_ChangeMappingMode().
 */
KXResult KX_SetLuMappingList(const char* name, int ctl, int port, int group, int ctrl_flag,
                             const LuMappingHGInfo* mapping);

/**
 * Switches the mapping on or off. To ask for the mode that is in force changes nothing.
 * @warning A change of mode, in either direction, clears the mapping of every host group.
 * @param name The unit.
 * @param mode 0 for off, anything else for on.
 */
KXResult KX_ChangeMappingMode(const char* name, int mode);

QELM_END_DECLS

#endif
