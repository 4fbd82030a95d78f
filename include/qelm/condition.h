/**
 * @file
 * The condition of an array's hardware.
 */
#ifndef QELM_CONDITION_H
#define QELM_CONDITION_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

/** The state of a power supply, fan, battery, enclosure or loop. */
enum KXPartState {
  QELM_PART_UNKNOWN = -1, /**< The model has no such part. */
  QELM_PART_ABSENT = 0,   /**< Not installed. */
  QELM_PART_NORMAL = 2,   /**< Installed and working. */
  QELM_PART_ALARM = 3     /**< Failed. */
};

/** The bits of an alert word: each is set while a part of its kind reports a fault. */
enum KXAlertBit {
  QELM_ALERT_SPARE_DRIVE = 0x0001,    /**< A spare drive. */
  QELM_ALERT_DRIVE = 0x0002,          /**< A data drive. */
  QELM_ALERT_UPS = 0x0004,            /**< The uninterruptible power supply. */
  QELM_ALERT_BATTERY = 0x0008,        /**< A battery. */
  QELM_ALERT_POWER_SUPPLY = 0x0010,   /**< A power supply. */
  QELM_ALERT_AC = 0x0020,             /**< An AC input. */
  QELM_ALERT_BACKUP_BATTERY = 0x0040, /**< A backup unit. */
  QELM_ALERT_FAN = 0x0080,            /**< A fan. */
  QELM_ALERT_CACHE = 0x0100,          /**< The cache. */
  QELM_ALERT_WARNING2 = 0x0200,       /**< The array's second general warning. */
  QELM_ALERT_WARNING1 = 0x0400,       /**< Its first. */
  QELM_ALERT_CONTROLLER = 0x0800,     /**< A controller. */
  QELM_ALERT_LOOP = 0x1000,           /**< A drive loop. */
  QELM_ALERT_ENCLOSURE = 0x2000,      /**< An enclosure. */
  QELM_ALERT_REMOTE_PATH = 0x4000     /**< The remote-verify source path. */
};

/** One cache slot; both members are -1 for a slot that does not exist. */
typedef struct CacheStatus {
  int option;    /**< The capacity code, 0 to 7. */
  int condition; /**< 0 normal, 1 detached, 3 not installed. */
} CacheStatus;

/** An array as one of its controllers sees it. The parts' states are ::KXPartState values. */
typedef struct UnitCondition {
  char micro[8];                      /**< Microcode revision of the answering controller. */
  char micro_pair[8];                 /**< That of the other controller on a KX440; else empty. */
  int max_slot;                       /**< The number of cache slots. */
  CacheStatus cache[32];              /**< The slots; on a KX440 the answering controller's two. */
  CacheStatus cache2[32];             /**< On a KX440 the other controller's two slots. */
  signed char ps[30];                 /**< Power supplies. */
  signed char fan[30];                /**< Fans. */
  signed char ac[2];                  /**< AC inputs (KX220). */
  signed char batt[2];                /**< Batteries. */
  signed char batt_bk[2];             /**< Backup batteries. */
  signed char device_type;            /**< The cabinet, 0 to 3. */
  char ctl0_flush[7];                 /**< Flash microcode revision of controller 0. */
  char ctl1_flush[7];                 /**< Flash microcode revision of controller 1. */
  char ctl0_ip[16];                   /**< Dotted address of controller 0. */
  char ctl1_ip[16];                   /**< Dotted address of controller 1. */
  char ctl0_subnet[16];               /**< Subnet mask of controller 0. */
  char ctl1_subnet[16];               /**< Subnet mask of controller 1. */
  char ctl0_gateway[16];              /**< Default gateway of controller 0. */
  char ctl1_gateway[16];              /**< Default gateway of controller 1. */
  unsigned char controller_condition; /**< The controllers' condition bits; bit 7 means DUAL. */
  signed char enclosure[30];          /**< Enclosures (KX330, KX440). */
  signed char loop[4];                /**< Drive loops (KX330, KX440). */
  char serial[9];                     /**< The serial number; empty on a KX220. */
  int ctl_num;                        /**< The answering controller; always 0 on a KX220. */
} UnitCondition;

/**
 * Reads the condition of an array as one controller sees it. Every model.
 * @param name The unit.
 * @param ctl The controller to ask: 0, 1 or #QELM_ANY_CONTROLLER.
 * @param[out] condition Receives the condition.
 * @retval QELM_E_INVALID_CONTROLLER The unit has no such controller.
 */
KXResult KX_GetUnitCondition(const char* name, int ctl, UnitCondition* condition);

/**
 * Tells which kinds of parts report a fault. Only the controller named is asked, and compared with
 * the registration. Every model.
 * @param name The unit.
 * @param ctl The controller, 0 or 1.
 * @param[out] bits Receives the ::KXAlertBit values; 0 when all is well. It is also 0 when the
 * array could not be asked, so look at the result first.
 * @retval QELM_E_INVALID_CONTROLLER A SINGLE unit has controller 0 alone.
 * @retval QELM_E_UNIT_MISMATCH Model, configuration or controller number differ.
 */
KXResult KX_AlertCheck(const char* name, int ctl, int* bits);

QELM_END_DECLS

#endif
