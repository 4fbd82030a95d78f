/**
 * @file
 * The management interface of the KX family of disk arrays. Include this header alone.
 *
 * What holds for every function, unless it says otherwise:
 *
 * - It serves the KX220, the KX330 and the KX440. A text such as "0653/A" is a microcode revision.
 * - It returns a ::KXResult, 0 for success, and writes an "Execute" and an "Exit" line to "apilog".
 * - The caller owns every record and buffer. The library keeps no pointer after it returns.
 * - A null pointer gives #QELM_E_INVALID_ARGUMENT, and exhausted memory #QELM_E_OUT_OF_MEMORY.
 * - `name` is the name under which an array is registered (see KX_UnitAdd()). Looking it up can
 *   give the registry's codes, #QELM_E_NO_SUCH_UNIT, and #QELM_E_WRONG_MODEL for a KX110.
 * - It first checks that the array is the one registered (see KX_Initialize()), and talks to
 *   controller 0, or to controller 1 when that one fails. Any exchange can give the codes of the
 *   link and of the array.
 * - It runs to its end on the caller's thread. Make one call at a time.
 *
 * The environment variable `QELM_ROOT_DIR_PATH` names the installation root.
 */
#ifndef QELM_QELM_H
#define QELM_QELM_H

#include <qelm/alerts.h>
#include <qelm/all_information.h>
#include <qelm/base.h>
#include <qelm/clock.h>
#include <qelm/command_device.h>
#include <qelm/condition.h>
#include <qelm/drives.h>
#include <qelm/fibre.h>
#include <qelm/floppy_test.h>
#include <qelm/formatting.h>
#include <qelm/front_end.h>
#include <qelm/host_access_files.h>
#include <qelm/host_groups.h>
#include <qelm/host_options.h>
#include <qelm/integrated_lus.h>
#include <qelm/lan.h>
#include <qelm/library.h>
#include <qelm/logical_units.h>
#include <qelm/logins.h>
#include <qelm/lu_mapping.h>
#include <qelm/mail.h>
#include <qelm/microcode.h>
#include <qelm/options.h>
#include <qelm/pairs.h>
#include <qelm/performance.h>
#include <qelm/pinned_data.h>
#include <qelm/raid_groups.h>
#include <qelm/raw_access.h>
#include <qelm/registry.h>
#include <qelm/remote_path.h>
#include <qelm/reports.h>
#include <qelm/results.h>
#include <qelm/running_options.h>
#include <qelm/settings.h>
#include <qelm/snmp.h>
#include <qelm/statistics.h>
#include <qelm/sync_control.h>
#include <qelm/system_parameters.h>
#include <qelm/target_id.h>
#include <qelm/traces.h>
#include <qelm/tuning.h>
#include <qelm/turbo_lu.h>
#include <qelm/unit_information.h>
#include <qelm/utility_password.h>
#include <qelm/wizard.h>
#include <qelm/wwn_security.h>

#endif
