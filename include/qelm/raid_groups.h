/**
 * @file
 * RAID groups: the sets of drives from which logical units are cut.
 */
#ifndef QELM_RAID_GROUPS_H
#define QELM_RAID_GROUPS_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

/** The length of a list of RAID groups, whatever the model. */
#define QELM_MAX_RAID_GROUPS 45

/** The usual RAID levels. Any other code passes to and from the array as it is. */
enum KXRaidLevel {
  QELM_RAID_0 = 0,    /**< Striped. */
  QELM_RAID_1 = 1,    /**< Mirrored. */
  QELM_RAID_3 = 3,    /**< Striped, with a parity drive. */
  QELM_RAID_5 = 5,    /**< Striped, with distributed parity. */
  QELM_RAID_0_1 = 129 /**< Striped and mirrored. */
};

/** A RAID group. The first six members define it; the others are only reported. */
typedef struct RaidGroup {
  int rgnum;          /**< Its number, from 0. */
  int level;          /**< A ::KXRaidLevel. */
  int port;           /**< The position of its first drive within the row. */
  int row;            /**< The row (drive unit) of its first drive. */
  int width;          /**< The number of drives across; 0 when the group does not exist. */
  int depth;          /**< The number of drives in depth. */
  int minimum_capa;   /**< Its minimum capacity, as a KX440 from "0602" reports it; else 0. */
  int lastLBASet;     /**< The drives' capacity class (1, 2, 4 or 8), or 0; 0 on a KX440. */
  uint32_t lastLBA;   /**< The drives' last block where no class stands for it (KX330); else 0. */
  uint32_t rest_h;    /**< The free blocks, high 32 bits (KX440); else 0. */
  uint32_t rest;      /**< The free blocks, low 32 bits; 0 on a KX220, which does not say. */
  uint32_t lumaxcapa; /**< The largest logical unit that still fits (KX440); else 0. */
} RaidGroup;

/**
 * Lists the RAID groups.
 * @param name The unit.
 * @param[out] groups #QELM_MAX_RAID_GROUPS records, by group number. Those beyond the model's
 *   groups are all zero.
 */
KXResult KX_GetRaidGroups(const char* name, RaidGroup* groups);

/**
 * Creates a RAID group.
 * @param name The unit.
 * @param group Its first six members, each 0 to 255; width and depth at least 1.
 * @retval QELM_E_INVALID_ARGUMENT Also when the group exists, or the array has no such number: the
 *   small cabinets hold 6 groups (KX330) and 7 (KX440).
 * @retval QELM_E_NO_DRIVE_POSITION On a KX440, the first drive is row 0, port 14, which holds no
 * drive.
 */
KXResult KX_RaidGroupAdd(const char* name, const RaidGroup* group);

/**
 * Gives a RAID group more drives. It is the array that refuses a group that does not exist.
 * @param name The unit.
 * @param group `rgnum`, and the new `width` and `depth`. Level and first drive are checked as for
 *   KX_RaidGroupAdd(), but do not change.
 */
KXResult KX_RaidGroupExpand(const char* name, const RaidGroup* group);

/**
 * Deletes a RAID group.
 * @warning On a KX440, and on a KX330 from "0509", its logical units and their data go with it.
 * @param name The unit.
 * @param rgnum The group's number.
 */
KXResult KX_RaidGroupDelete(const char* name, int rgnum);

/**
 * Deletes every RAID group.
 * @warning Every logical unit and all data go with them.
 * @param name The unit.
 */
KXResult KX_RaidGroupAllDelete(const char* name);

/**
 * For maintenance: defines all RAID groups of a KX220 or KX330 anew, in one write.
 * @warning This replaces every group, and the array is not compared with its registration first.
 * @param name The unit.
 * @param groups #QELM_MAX_RAID_GROUPS records. The first 6 (KX220) or 20 (KX330) are taken, and
 *   each of them must be fit for KX_RaidGroupAdd().
 * @retval QELM_E_NO_SUCH_UNIT The unit cannot be looked up, for whatever reason.
 * @retval QELM_E_WRONG_MODEL A KX440.
 */
KXResult KX_SetRG20(const char* name, const RaidGroup* groups);

QELM_END_DECLS

#endif
