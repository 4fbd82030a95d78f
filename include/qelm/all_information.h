/**
 * @file
 * Everything that a front end shows about an array, in one call.
 */
#ifndef QELM_ALL_INFORMATION_H
#define QELM_ALL_INFORMATION_H

#include <qelm/base.h>
#include <qelm/command_device.h>
#include <qelm/condition.h>
#include <qelm/drives.h>
#include <qelm/fibre.h>
#include <qelm/host_groups.h>
#include <qelm/host_options.h>
#include <qelm/integrated_lus.h>
#include <qelm/lan.h>
#include <qelm/logical_units.h>
#include <qelm/logins.h>
#include <qelm/lu_mapping.h>
#include <qelm/options.h>
#include <qelm/pairs.h>
#include <qelm/raid_groups.h>
#include <qelm/remote_path.h>
#include <qelm/running_options.h>
#include <qelm/settings.h>
#include <qelm/sync_control.h>
#include <qelm/target_id.h>
#include <qelm/tuning.h>
#include <qelm/turbo_lu.h>
#include <qelm/unit_information.h>
#include <qelm/wwn_security.h>

QELM_BEGIN_DECLS

/**
 * The state and the settings of an array: nearly 2 MB, too large for a stack.
 *
 * A member is zero where the model, the revision or the enabled options lack it. "Option n" means
 * that `option[n - 1].enable` is 1. An array of two is indexed by controller; but for `fibre_info`,
 * an element means nothing when that controller's `ctrl_condition` is 1.
 */
typedef struct ArrayAllInformation {
  UnitCondition unit_conditions[2];        /**< The condition as each controller sees it. */
  DiskDrive drive_status[QELM_MAX_DRIVES]; /**< The drive positions. */
  DiskDriveInformation drive_info[QELM_MAX_DRIVES]; /**< The drives' inquiry data. */
  RaidGroup raid[QELM_MAX_RAID_GROUPS];             /**< The RAID groups. */
  LogicalUnit lu[QELM_MAX_LUS];                     /**< The logical units. */
  CouplingInfo lu_coup; /**< The copy pairs. Option 6 or 9; before the KX440 also option 8. */
  IntegrationLUInfo integration_lu;  /**< The united logical units. Option 7. */
  TurboLu turbo_lu;                  /**< The logical units that stay in the cache. */
  TargetId target_id[2][2];          /**< A controller's two target-ID records. Before the KX440. */
  LANInformation lan_info[2];        /**< The LAN settings. */
  SyncControl sync_ctrl[2];          /**< The synchronous transfer settings. SCSI models. */
  DiskDriveRestoration rest_info;    /**< How drives are restored. */
  PrefetchInformation prefetch_info; /**< The prefetch settings. */
  OnlineVerify verify;               /**< The online verify settings. */
  FibreInformation fibre_info[2];    /**< The fibre-channel ports. Fibre models. */
  KXUserRegist user_reg_info;        /**< Whether users are registered. Option 4. */
  Option option[QELM_MAX_OPTIONS];   /**< The option slots. */
  /** The command devices. KX440 from "0651"; before it, option 6 or from "055D". */
  CommandDevice comdev;
  NowWZParameter on_opt[2];      /**< The options that a controller runs with. KX330 from "0508". */
  ZelkSrcInfo zelksrc;           /**< The remote paths. Option 9; before the KX440 also option 8. */
  UnitInformation unit_info;     /**< The description of the array. */
  int alert[2];                  /**< ::KXAlertBit flags, but never #QELM_ALERT_WARNING1. */
  HGList hg;                     /**< The host groups. KX440, option 10. */
  HGOption hgopt;                /**< The host groups' options. KX440. */
  PortOption portopt;            /**< The ports' options. KX440. */
  LuMapping lumap;               /**< The LU mapping. KX440. */
  WWNInformation wwn;            /**< The LUN security. KX440, option 2. */
  WWNHGInformation wwnhg;        /**< The host-group security. KX440, option 10. */
  OnlineSystemParam on_sysparam; /**< The online system parameters. KX440 from "0652". */
  OnlineTuningParam on_tuning;   /**< The online tuning parameters. KX440 from "0652". */
  TuningParam tuning;            /**< The tuning parameters. KX440 from "0652". */
  UnitIdentifier unit_identifier; /**< The array's names. KX440. */
  int ctrl_condition[2]; /**< 1 when the controller is not registered or did not answer, else 0. */
  int last_lu;           /**< The last logical unit that is defined; -1 when there is none. */
} ArrayAllInformation;

/**
 * Reads the state and the settings of an array through both its controllers. Every model.
 *
 * A controller that cannot be reached is marked in ArrayAllInformation::ctrl_condition, and the
 * call succeeds with what the other one delivers. After a failure the record holds what was read
 * until then.
 * @param name The unit.
 * @param[out] information Is cleared, and receives them.
 * @retval QELM_E_CANNOT_CONNECT Neither controller can be reached.
 * @retval QELM_E_UNIT_MISMATCH Either controller is not the one registered.
 */
KXResult KX_GetAllInformation(const char* name, ArrayAllInformation* information);

QELM_END_DECLS

#endif
