/**
 * @file
 * The LAN interface of each controller. Every model; a KX220 from revision "0401/A".
 */
#ifndef QELM_LAN_H
#define QELM_LAN_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

#define QELM_DHCP_ON 0x02 /**< LANInformation::dhcp while DHCP is on. */

/** One controller's LAN settings. Addresses are dotted texts, such as "192.0.2.10". */
typedef struct LANInformation {
  unsigned char dhcp;        /**< #QELM_DHCP_ON or 0. Only that bit counts: 1 switches it off. */
  char ip_address[16];       /**< The IP address. */
  char subnet[16];           /**< The subnet mask. */
  char gateway[16];          /**< The default gateway. */
  char ether[18];            /**< The Ethernet address, as "02:00:5E:00:53:01". Read only. */
  unsigned char lan_connect; /**< 1 connected, 0 not. A KX440 reads 0 and ignores it. */
} LANInformation;

/**
 * Reads a controller's LAN settings.
 * @param name The unit.
 * @param ctl The controller, 0 or 1.
 * @param[out] info Receives them.
 * @retval QELM_E_NOT_SUPPORTED The microcode is too old.
 * @retval QELM_E_INVALID_CONTROLLER The unit has no such controller.
 */
KXResult KX_GetLANInformation(const char* name, int ctl, LANInformation* info);

/**
 * Sets a controller's LAN settings.
 * @param name The unit.
 * @param ctl The controller, 0 or 1.
 * @param info The new settings.
 * @param fdBackup Not 0: the array also saves them on its floppy disk. A KX440 ignores it.
 * @retval QELM_E_INVALID_ARGUMENT An address is not four numbers from 0 to 255. Nothing is written.
 * @retval QELM_E_NOT_SUPPORTED The microcode is too old.
 * @retval QELM_E_INVALID_CONTROLLER The unit has no such controller.
 */
KXResult KX_SetLANInformation(const char* name, int ctl, const LANInformation* info, int fdBackup);

QELM_END_DECLS

#endif
