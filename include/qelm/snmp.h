/**
 * @file
 * The two setting files of an array's SNMP agent. The library copies their bytes and does not
 * interpret them.
 *
 * KX330, KX440, and a KX220 with SNMP microcode (its revision begins with "4") from "0406" on. An
 * older KX220 gives #QELM_E_NOT_SUPPORTED, one with other microcode #QELM_E_WRONG_MODE.
 *
 * A path that is null or empty leaves that file out; at least one must be given.
 */
#ifndef QELM_SNMP_H
#define QELM_SNMP_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

/**
 * Loads setting files into the array. A file that is too long is cut, and that is no error.
 * @param name The unit.
 * @param file1 The path of the first file, of which the array holds 4096 bytes.
 * @param file2 The path of the second file, of which the array holds 255 bytes.
 * @retval QELM_E_CANNOT_OPEN A path names no regular file, or it cannot be read; nothing is
 *   written.
 */
KXResult KX_SetSnmpConfig(const char* name, const char* file1, const char* file2);

/**
 * Writes the array's setting files out, each up to its first NUL or 0x1A byte. When the second
 * fails, the first stays written.
 * @param name The unit.
 * @param file1 The path for the first file.
 * @param file2 The path for the second file.
 * @retval QELM_E_CANNOT_OPEN A file cannot be created.
 * @retval QELM_E_FILE_IO It cannot be written; no partial file is left.
 */
KXResult KX_SnmpConfigOutput(const char* name, const char* file1, const char* file2);

QELM_END_DECLS

#endif
