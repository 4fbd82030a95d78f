/**
 * @file
 * Text files that say which hosts reach which logical units: the target-ID and host-permission
 * files that an administrator writes for a KX220 or KX330, and the configuration file of a KX440.
 *
 * Every function here gives #QELM_E_CANNOT_OPEN when its file cannot be opened, and
 * #QELM_E_FILE_IO when reading or writing it fails.
 */
#ifndef QELM_HOST_ACCESS_FILES_H
#define QELM_HOST_ACCESS_FILES_H

#include <qelm/base.h>
#include <qelm/fibre.h>
#include <qelm/target_id.h>

QELM_BEGIN_DECLS

/**
 * Reads a target-ID file into records for KX_SetTargetId(). KX220 and KX330. The array is asked for
 * its kind of ports and its number of logical units, and is not changed.
 *
 * @verbatim
   Information file for Target ID configuration
   S-TID,M-LUN : NO
   M-TID,S-LUN : NO
   M-TID,M-LUN : YES
   Data
   Port  Target ID  H-LUN  LUN
   0A    3          0      5
   @endverbatim
 *
 * The three keys are the single, multi and mapping modes, and the last "YES" chooses. Any five
 * words head the columns. A data line names a controller and a port, then a target ID ("--" on
 * fibre ports), then a host LUN in mapping mode, and then a logical unit in multi and mapping mode.
 * A line has at most 99 characters, and empty lines are skipped.
 *
 * Both records receive the mode and its table, in which all that no line names is
 * #QELM_TARGET_NONE; their other members stay. A file that chooses no mode succeeds with the mode
 * 255 and an empty mapping table.
 * @param name The unit.
 * @param path The file.
 * @param[out] ctl0 The record of controller 0.
 * @param[out] ctl1 The record of controller 1.
 * @retval QELM_E_INVALID_FILE The file breaks these rules, or a number is out of range. When the
 *   fault lies behind "Data", the records hold what came before it.
 * @retval QELM_E_WRONG_MODEL The unit is a KX440.
 */
KXResult KX_TargetIdImport(const char* name, const char* path, TargetId* ctl0, TargetId* ctl1);

/**
 * KX_TargetIdImport() for the set-up wizard: the array is not contacted.
 * @param name The unit.
 * @param path The file.
 * @param revision The array's microcode revision, of at least 3 characters. It tells whether the
 *   ports are fibre ports, and whether there are 64 logical units or 128.
 * @param deviceType The array's device type; the file is read alike for all.
 * @param[out] ctl0 The record of controller 0.
 * @param[out] ctl1 The record of controller 1.
 */
KXResult KX_WZTargetIdImport(const char* name, const char* path, const char* revision,
                             int deviceType, TargetId* ctl0, TargetId* ctl1);

/**
 * Reads the hosts of one port from a host-permission file. KX220 and KX330. The array is asked for
 * its number of logical units, and is not changed.
 *
 * @verbatim
   [CTL0 PORTA Host Permission]
   ; node name      port name        N_Port ID  logical units
   20000000C9000001 10000000C9000001 0000EF     LUN=0-3,5
   20000000C9000002 10000000C9000002
   @endverbatim
 *
 * A section runs to the next line that begins with "[", and ";" starts a comment. Without an N_Port
 * ID a host gets "000000", and without a list no logical unit. Of the names and the ID only the
 * length is checked. A line has at most 254 characters, its newline included.
 * @param name The unit.
 * @param path The file.
 * @param ctl The controller whose section is read.
 * @param port Its port: 0 for "A", 1 for "B" and so on.
 * @param[out] count The number of records filled, also after a fault in the file; 0 when the file
 *   has no such section.
 * @param[out] entries Room for 32 records on a KX220, and for #QELM_FIBRE_HOSTS on a KX330.
 * @retval QELM_E_INVALID_FILE The file breaks these rules, or the section has too many hosts, a
 *   logical unit that the array cannot have, or a port name twice.
 * @retval QELM_E_WRONG_MODEL The unit is a KX440.
 */
KXResult KX_FibreInfoPermissionImport(const char* name, const char* path, int ctl, int port,
                                      int* count, FibreInformationPermission* entries);

/**
 * Writes the "Configuration Information list." of a KX440: the mapping mode, and for each port its
 * options and its host groups with their options and mappings. With the LUN-security option it also
 * lists the hosts and their logical units; with the LUN-management option, all host groups rather
 * than group 0 alone, and the hosts of each.
 * @param name The unit.
 * @param path The file, not empty. It is replaced as soon as the array has answered, so a later
 *   failure leaves it incomplete.
 * @retval QELM_E_WRONG_MODEL The unit is no KX440.
 */
KXResult KX_ConfigExport(const char* name, const char* path);

/**
 * Gives a KX440 the configuration in a file of KX_ConfigExport(). The file may come from another
 * array with the same controllers, ports and options. Empty lines and those that begin with "#" are
 * skipped. A port option that the file leaves out stays; a host-group option goes off.
 *
 * The whole file is checked first: a fault in it leaves the array as it was.
 *
 * @warning This replaces every host group, mapping and registered host, and hosts lose their
 *   logical units meanwhile. A failed exchange leaves the change half made; repeat the import.
 * @param name The unit.
 * @param path The file, not empty.
 * @retval QELM_E_WRONG_MODEL The unit is no KX440.
 * @retval QELM_E_IMPORT_HEADING The title or the header is wrong or cannot be read.
 * @retval QELM_E_INVALID_FILE The file ends early, or a line is too long or wrongly quoted.
 * @retval QELM_E_NO_SUCH_HG A host belongs to a group that the file does not define.
 * @retval QELM_E_HG_NAME A group's name or a host's nickname is not allowed.
 * @retval QELM_E_NODE_NAME A node name is not 16 hexadecimal digits, or is all zeros in the
 *   LUN-management list.
 * @retval QELM_E_PORT_NAME The same for a port name.
 * @return Every other fault has a `QELM_E_CONFIG_` code of its own in results.h.
 */
KXResult KX_ConfigImport(const char* name, const char* path);

QELM_END_DECLS

#endif
