/**
 * @file
 * How a KX440 behaves towards its hosts: the options of each host group and of each host port.
 *
 * KX440 alone; another model gives #QELM_E_WRONG_MODEL.
 */
#ifndef QELM_HOST_OPTIONS_H
#define QELM_HOST_OPTIONS_H

#include <qelm/base.h>
#include <qelm/host_groups.h>

QELM_BEGIN_DECLS

/** The options of one host group. A write leaves the bits that are not listed as they are. */
typedef struct HGOptionInfo {
  /** Host connection mode 1: 0 Standard, 0x800 Open VMS, 0x1000 Wolfpack, 0x2000 TRESPASS. */
  int option;

  /**
   * Host connection mode 2. Word 0 is only read. The bits of word 1 are the modes
   * 1 Persistent RSV Cluster, 2 SUN Cluster Connection, 3 NACA, 5 Product ID KX220,
   * 6 HP Connection 2, 8 WUBO, 9 ZOKAR, 10 UA(06/2A00) suppress, 16 VJT Read Command Reject,
   * 17 ftServer Connection 2 and, from microcode "0653/C" on, 19 No_RSV_Conf.
   */
  int option2[2];

  /**
   * The bits are the modes 25 Third Party Process Logout, 26 Logical Unit Reset, 27 Reserve and
   * 28 Target Reset.
   */
  int option3;
} HGOptionInfo;

/** The host-group options of one port. */
typedef struct HGOptionPortInfo {
  unsigned char security;            /**< 1 when its host-group security is on; only read. */
  HGOptionInfo hg[QELM_HOST_GROUPS]; /**< By group number. */
} HGOptionPortInfo;

/** The host-group options of one controller. */
typedef struct HGOptionCtlInfo {
  HGOptionPortInfo port[2]; /**< By port. */
} HGOptionCtlInfo;

/** The host-group options of an array. */
typedef struct HGOption {
  int HostGroupValid;     /**< 1 when the LUN-management option (code 10) is on; only read. */
  HGOptionCtlInfo ctl[2]; /**< By controller. */
} HGOption;

/** The options of one controller's ports. A write stores 0 in the bits that are not listed. */
typedef struct PortOptionCtlInfo {
  /** By port: bit 13 Reset/LIP (Signal), 14 Reset/LIP (Process), 15 LIP Port All Reset. */
  int lip_mode[2];

  /**
   * By port: bit 31 Read Frame Min 128 Byte. Before microcode "0651/M" it reads as 0 and is not
   * written.
   */
  int port_common_opt[2];
} PortOptionCtlInfo;

/** The options of an array's ports. */
typedef struct PortOption {
  PortOptionCtlInfo ctl[2]; /**< By controller. */
} PortOption;

/**
 * Reads the options of every host group, defined or not.
 * @param name The unit.
 * @param[out] options Receives them.
 */
KXResult KX_GetHGOptionAll(const char* name, HGOption* options);

/**
 * Writes the options of every host group, also on ports whose host-group security is off.
 * @param name The unit.
 * @param options The options.
 */
KXResult KX_SetHGOptionAll(const char* name, const HGOption* options);

/**
 * Reads the options of one host group. The three refusals concern groups other than 0.
 * @param name The unit.
 * @param ctl The controller, 0 or 1.
 * @param port Its port, 0 or 1.
 * @param group The group, 0 to 127.
 * @param[out] options Receives them.
 * @retval QELM_E_NOT_SUPPORTED The microcode is older than "0652".
 * @retval QELM_E_OPTION_DISABLED The LUN-management option is off.
 * @retval QELM_E_HG_SECURITY_OFF The port's host-group security is off.
 */
KXResult KX_GetHGOption(const char* name, int ctl, int port, int group, HGOptionInfo* options);

/**
 * Writes the options of one host group. It is refused as KX_GetHGOption() is.
 * @param name The unit.
 * @param ctl The controller, 0 or 1.
 * @param port Its port, 0 or 1.
 * @param group The group, 0 to 127.
 * @param options The options.
 */
KXResult KX_SetHGOption(const char* name, int ctl, int port, int group,
                        const HGOptionInfo* options);

/**
 * Reads the options of every port.
 * @param name The unit.
 * @param[out] options Receives them.
 */
KXResult KX_GetPortOption(const char* name, PortOption* options);

/**
 * Writes the options of every port.
 * @param name The unit.
 * @param options The options.
 */
KXResult KX_SetPortOption(const char* name, const PortOption* options);

QELM_END_DECLS

#endif
