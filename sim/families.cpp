/*
 * Builds each family by asking the array for it once, in the order listed. The array keeps what it
 * builds, so the results are dropped here and a second call would make nothing new. A family that
 * asks for another in its constructor gets that one built ahead of its turn.
 */
#include "sim/array.h"
#include "sim/families/clock.h"
#include "sim/families/command_devices.h"
#include "sim/families/drives.h"
#include "sim/families/fibre_ports.h"
#include "sim/families/floppy_drive.h"
#include "sim/families/host_access.h"
#include "sim/families/identity.h"
#include "sim/families/logins.h"
#include "sim/families/memory.h"
#include "sim/families/microcode.h"
#include "sim/families/options.h"
#include "sim/families/remote_paths.h"
#include "sim/families/running_options.h"
#include "sim/families/snmp.h"
#include "sim/families/statistics.h"
#include "sim/families/storage.h"
#include "sim/families/system_settings.h"
#include "sim/families/target_ids.h"
#include "sim/families/traces.h"
#include "sim/families/tuning.h"
#include "sim/families/wizard.h"

namespace sim {

void installFamilies(Array& array) {
  array.family<Identity>();
  array.family<Snmp>();
  array.family<Options>();
  // The constructor of Drives fetches page 0x33 with Array::page(), which throws for a page not
  // yet added, so that page must exist by now.
  array.family<Drives>();
  array.family<FloppyDrive>();
  array.family<Logins>();
  array.family<HostAccess>();
  array.family<Memory>();
  array.family<Microcode>();
  array.family<Traces>();
  array.family<Statistics>();
  array.family<TargetIds>();
  array.family<Wizard>();
  array.family<Storage>();
  array.family<SystemSettings>();
  array.family<Tuning>();
  array.family<Clock>();
  array.family<RunningOptions>();
  array.family<CommandDevices>();
  array.family<RemotePaths>();
  array.family<FibrePorts>();
}

}  // namespace sim
