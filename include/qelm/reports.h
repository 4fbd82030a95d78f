/**
 * @file
 * The "Array unit configuration information list.": an array's RAID groups, logical units, drives
 * and hardware as a text file, and the way back from that file.
 */
#ifndef QELM_REPORTS_H
#define QELM_REPORTS_H

#include <qelm/base.h>
#include <qelm/logical_units.h>
#include <qelm/raid_groups.h>

QELM_BEGIN_DECLS

/**
 * Writes the report. Every model; a KX220 older than "0408" gets no list of drives.
 *
 * An existing file is overwritten once the array has answered and matches its registration. A
 * failure after that leaves the sections written so far.
 * @param name The unit.
 * @param path The file.
 * @retval QELM_E_CANNOT_OPEN The file cannot be created.
 * @retval QELM_E_FILE_IO It could not be written in full.
 */
KXResult KX_RaidLuExport(const char* name, const char* path);

/**
 * Writes a short report, for people only: the RAID groups, and the logical units up to the first
 * one that is not defined. KX220 and KX330. The file is not touched until the array has been read.
 * @param name The unit.
 * @param path The file.
 * @retval QELM_E_CANNOT_OPEN The file cannot be created.
 * @retval QELM_E_FILE_IO It could not be written in full.
 */
KXResult KX_RgLuFileOutput(const char* name, const char* path);

/**
 * Reads a report of KX_RaidLuExport() into two lists, checks that the array has the drives which it
 * names, and then empties the array. It creates nothing: the caller does, with KX_RaidGroupAdd()
 * and KX_LogicalUnitAdd(). Every model.
 *
 * Nothing is deleted when the file is refused, or when the line "[Update]" stands before its title.
 *
 * The file may come from another array of the same model, and may have been edited. Empty lines and
 * those that begin with "#" are skipped, a logical unit's capacity may be the word "All", and what
 * follows the drives is not read. After a failure the lists may be partly filled.
 * @warning This deletes every RAID group, every logical unit and all data of the array.
 * @param name The unit.
 * @param path The file.
 * @param[out] groups #QELM_MAX_RAID_GROUPS records. They receive the six defining members, one
 *   record per line in the file's order; `width` is 0 in those without a group. Records beyond the
 *   number of groups that the array can hold are left alone.
 * @param[out] lus #QELM_MAX_LUS records, also in the file's order; the rest get the `status`
 *   #QELM_LU_UNDEFINED. A `capacity` of 0 stands for "All". The `status` is #QELM_LU_NORMAL for a
 *   "Normal" one, else #QELM_LU_UNFORMATTED.
 * @retval QELM_E_CANNOT_OPEN The file cannot be opened.
 * @retval QELM_E_FILE_IO It cannot be read.
 * @retval QELM_E_INVALID_FILE It ends too early, or a line is too long or misuses a quote.
 * @retval QELM_E_IMPORT_HEADING The title, a header key or a section heading is wrong.
 * @retval QELM_E_IMPORT_RAID_LINE A RAID group's line is invalid.
 * @retval QELM_E_IMPORT_LU_LINE A logical unit's line is invalid.
 * @retval QELM_E_IMPORT_DRIVE_LINE A drive's line is invalid.
 * @retval QELM_E_IMPORT_DRIVES_DIFFER A drive is missing or too small, or is listed twice.
 */
KXResult KX_RaidLuImport(const char* name, const char* path, RaidGroup* groups, LogicalUnit* lus);

QELM_END_DECLS

#endif
