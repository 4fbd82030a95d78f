/**
 * @file
 * The fibre-channel host ports and the hosts that each admits. Every model; an array with SCSI
 * ports gives #QELM_E_WRONG_MODE.
 *
 * Names, addresses and revisions are hexadecimal texts that fill their members: they read in upper
 * case, and can be written in either. What a model lacks reads as 0 and is not written.
 */
#ifndef QELM_FIBRE_H
#define QELM_FIBRE_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

#define QELM_FIBRE_PORTS 4         /**< The ports of a record; only a KX220 fills more than two. */
#define QELM_FIBRE_HOSTS 128       /**< The host entries of a port; a KX220 has 64. */
#define QELM_FIBRE_BITMAP_BYTES 64 /**< The bytes of a host's bitmap of logical units. */

/** A port's names and link settings. */
typedef struct FibreInformationPort {
  char node_name[17];        /**< The world-wide node name. Read only on a KX440. */
  char port_name[17];        /**< The world-wide port name. Read only on a KX440. */
  char n_port_id[7];         /**< The port's address. */
  char get_address[7];       /**< KX330, KX440: the address it acquired. Read only on a KX440. */
  unsigned char frame_size;  /**< KX330, KX440: the code of the frame size. */
  unsigned char if_board;    /**< KX330, KX440: the code of the interface board. Read only. */
  unsigned char set_speed;   /**< KX330, KX440: the code of the link speed that is set. */
  unsigned char refer_speed; /**< KX330, KX440: the code of the speed in effect. Read only. */
} FibreInformationPort;

/** The firmware revisions of a KX220's port adapter. */
typedef struct FibreInformationSfc {
  char biu[9];           /**< The bus interface unit. */
  char sequence[9];      /**< The sequence manager. */
  char oper_firmware[9]; /**< The operational firmware. */
  char post_firmware[9]; /**< The power-on self test. */
  char endec[9];         /**< The encoder and decoder. */
  char fc_ph[6];         /**< The FC-PH versions, as "09/20". */
} FibreInformationSfc;

/** A host that a port admits. */
typedef struct FibreInformationPermission {
  char node_name[17]; /**< Its world-wide node name. */
  char port_name[17]; /**< Its world-wide port name. */
  char n_port_id[7];  /**< Its address. */
  /** The logical units that it may reach: bit 7 of byte 0 is unit 0. */
  unsigned char lun_security_bitmap[QELM_FIBRE_BITMAP_BYTES];
} FibreInformationPermission;

/** The LUN security of a port. */
typedef struct FibreInformationSecurity {
  unsigned char access_guard;     /**< Not 0: only the registered hosts are admitted. */
  unsigned char all_lun_security; /**< KX330, KX440: the all-LUN security switch. Read only. */
  int permission_count;           /**< The number of registered hosts. */
  int security_chk_lv; /**< KX330, KX440: what is checked, 0 INQUIRY alone or 1 every command. */
  FibreInformationPermission permission[QELM_FIBRE_HOSTS]; /**< The hosts, the registered first. */
} FibreInformationSecurity;

/** The ports of one controller; some 54 KiB. */
typedef struct FibreInformation {
  unsigned char lun_security;     /**< 1 when option 2, LUN security, is on; else 0. Read only. */
  int topology[QELM_FIBRE_PORTS]; /**< The code of the topology that is set, by port. */
  int topology_ref[2];            /**< KX330, KX440: that of the topology in effect. Read only. */
  FibreInformationPort port[QELM_FIBRE_PORTS];         /**< By port. */
  FibreInformationSfc sfc[QELM_FIBRE_PORTS];           /**< KX220: by port. */
  FibreInformationSecurity security[QELM_FIBRE_PORTS]; /**< By port. */
  /** KX330, KX440: the product number. The array has only one, and takes controller 1's. */
  char product_number[5];
} FibreInformation;

/**
 * Reads the ports of both controllers, also of a SINGLE unit.
 * @param name The unit.
 * @param[out] ctl0 Receives those of controller 0.
 * @param[out] ctl1 Receives those of controller 1.
 * @retval QELM_E_NOT_SUPPORTED The microcode of this KX220 does not report them.
 */
KXResult KX_GetFibreInformation(const char* name, FibreInformation* ctl0, FibreInformation* ctl1);

/**
 * Sets the ports of both controllers. Start from records that KX_GetFibreInformation() filled:
 * every host entry is written, also those beyond `permission_count`, and needs valid texts.
 * @param name The unit.
 * @param ctl0 Those of controller 0.
 * @param ctl1 Those of controller 1.
 * @retval QELM_E_INVALID_ARGUMENT A text is not hexadecimal or too short, a number is outside 0 to
 *   255, or a bitmap names one of the units 64 to 127 on an array of 64. Nothing is written.
 * @retval QELM_E_NOT_SUPPORTED The microcode of this KX220 does not report its ports.
 */
KXResult KX_SetFibreInformation(const char* name, const FibreInformation* ctl0,
                                const FibreInformation* ctl1);

QELM_END_DECLS

#endif
