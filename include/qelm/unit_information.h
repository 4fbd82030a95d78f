/**
 * @file
 * What kind of array a unit is, what it can hold, and what it is called.
 */
#ifndef QELM_UNIT_INFORMATION_H
#define QELM_UNIT_INFORMATION_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

/** The kind of array. */
typedef struct BaseInformation {
  char micro[8];   /**< Microcode revision of the answering controller. */
  int kx_type;     /**< The ::KXModel that the revision names. */
  int device_type; /**< The cabinet. KX220: 0, 1, 3. KX330: 0, 1. KX440: 0, 2, or -1 if unknown. */
  int port_type;   /**< The host interface: 1 fibre channel, 0 SCSI. */
  int unit_conf;   /**< Bit 0 of the array's action mode; this is not SINGLE or DUAL. */
  int sup_rglevel; /**< The bitmap of its RAID levels: 0x7B on a KX220, else 0x1B. */
  int reserved1;   /**< 0. */
  int reserved2;   /**< 0. */
} BaseInformation;

/** The array's limits; all 0 on a KX220. */
typedef struct LogicalInformation {
  int index;        /**< Bit n is set when the nth member after this one, from 0, holds a value. */
  int rg_count;     /**< The most RAID groups. */
  int lu_count;     /**< The most logical units. */
  int perm_count;   /**< The most host permissions. */
  int ext_bitmap;   /**< 0. */
  int hg_count;     /**< The most host groups (KX440). */
  int reboot_time;  /**< Seconds to wait for a controller's reboot (KX440). */
  int replace_time; /**< Seconds to wait for a microcode replacement (KX440). */
  int reserved[25]; /**< 0. */
} LogicalInformation;

/** How many parts the cabinet has room for; all 0 on a KX220. */
typedef struct PhysicalInformation {
  int index;          /**< Which members hold a value, as LogicalInformation::index. */
  int cache_count;    /**< Cache modules. */
  int ps_count;       /**< Power supplies. */
  int fan_count;      /**< Fans. */
  int ac_count;       /**< AC inputs; never set. */
  int batt_count;     /**< Batteries. */
  int battbk_count;   /**< Backup units. */
  int hdd_hdu_count;  /**< Drive positions in a row. */
  int hdd_unit_count; /**< Rows of drives. */
  int sp_count;       /**< Spare drives. */
  int enc_count;      /**< Enclosures. */
  int loop_count;     /**< Drive loops. */
  int port_count;     /**< Host ports of a controller. */
  int unit_count;     /**< Chassis (KX440). */
  int ps_unit_count;  /**< Power supplies of a chassis (KX440). */
  int fan_unit_count; /**< Fans of a chassis (KX440). */
  int enc_unit_count; /**< Enclosures of a chassis (KX440). */
  int reserved[16];   /**< 0. */
} PhysicalInformation;

/** The description of an array. */
typedef struct UnitInformation {
  BaseInformation b_info;     /**< Its kind. */
  LogicalInformation l_info;  /**< Its limits. */
  PhysicalInformation p_info; /**< Its parts. */
} UnitInformation;

/** The name of one controller. */
typedef struct ControllerInfo {
  int ctrl_name_mode; /**< The name mode, 0 or 1. */
  char id_front[9];   /**< The front part, up to 8 characters. */
  char id_rear[3];    /**< The rear part, up to 2 characters; it cannot be changed. */
} ControllerInfo;

/** The names of a KX440. */
typedef struct UnitIdentifier {
  char equipment_id[5];  /**< The equipment identifier, up to 4 characters. */
  ControllerInfo ctl[2]; /**< By controller. */
} UnitIdentifier;

/** The units of KX_BlockToByte(). */
enum KXByteUnit {
  QELM_FITTING_UNIT = 0, /**< As a mode: megabytes below one gigabyte, else gigabytes. */
  QELM_MEGABYTES = 1,    /**< 2048 blocks. */
  QELM_GIGABYTES = 2     /**< 1024 megabytes. */
};

/**
 * Reads the description of an array. Every model.
 * @param name The unit.
 * @param[out] information Receives it.
 * @retval QELM_E_NOT_SUPPORTED The array answered with the revision of another model.
 */
KXResult KX_GetUnitInformation(const char* name, UnitInformation* information);

/**
 * Reads the names of an array. KX440.
 * @param name The unit.
 * @param[out] identifier Receives them.
 */
KXResult KX_GetUnitIdentifier(const char* name, UnitIdentifier* identifier);

/**
 * Writes the equipment identifier, and both controllers' name modes and front names. KX440.
 * @param name The unit.
 * @param identifier The names.
 */
KXResult KX_SetUnitIdentifier(const char* name, const UnitIdentifier* identifier);

/**
 * Turns a count of 512-byte blocks into a size to show, cut to one decimal. It contacts no array
 * and writes no "apilog" lines.
 * @param mode The ::KXByteUnit wanted; any other number acts as #QELM_FITTING_UNIT.
 * @param high The upper 32 bits of the count, of which the lower 21 are used.
 * @param low Its lower 32 bits.
 * @param[out] unit Receives #QELM_MEGABYTES or #QELM_GIGABYTES.
 * @param[out] whole Receives the low 32 bits of the whole part.
 * @param[out] tenths Receives the decimal, 0 to 9.
 */
KXResult KX_BlockToByte(int mode, uint32_t high, uint32_t low, int* unit, int* whole, int* tenths);

QELM_END_DECLS

#endif
