/**
 * @file
 * Access to a controller below the level of records, for maintenance tools. Every model.
 *
 * KX_ModeSense(), KX_ModeSelect() and KX_TestUnitReady() talk to the controller named, 0 or 1, and
 * do not compare the array with its registration.
 */
#ifndef QELM_RAW_ACCESS_H
#define QELM_RAW_ACCESS_H

#include <qelm/base.h>

#ifdef __cplusplus
namespace qelm {
class Unit;
}
using qelm::Unit;
#else
/** A registered array for the length of one call. Only the library makes one. */
typedef struct Unit Unit;
#endif

QELM_BEGIN_DECLS

/**
 * Chooses the controller to talk to and checks that the array is the one registered. This is the
 * first step of the functions that take a unit name; it writes no "apilog" lines.
 * @param unit The unit.
 * @param ctl 0 or 1 for that controller alone, or #QELM_ANY_CONTROLLER.
 * @retval QELM_E_UNIT_MISMATCH Model, configuration or controller number differ.
 * @retval QELM_E_INVALID_CONTROLLER The controller is not registered.
 */
KXResult KX_Initialize(Unit* unit, int ctl);

/**
 * Copies a mode page, header and body as the array sent them, into a file.
 * @param name The unit.
 * @param page The page code, 0x30 to 0x3E.
 * @param subPage The sub-page code; matters for page 0x3E alone.
 * @param ctl The controller.
 * @param path The file to write.
 * @retval QELM_E_CANNOT_OPEN The file cannot be created.
 * @retval QELM_E_FILE_IO It cannot be written; no partial file is left.
 */
KXResult KX_ModeSense(const char* name, int page, int subPage, int ctl, const char* path);

/**
 * Writes a mode page from a file made by KX_ModeSense(). The page is read first and the file laid
 * over it, so a short file changes only the page's beginning. No check sum is recomputed.
 * @param name The unit.
 * @param page The page code, 0x30 to 0x3E.
 * @param subPage The sub-page code; matters for page 0x3E alone.
 * @param ctl The controller.
 * @param path The file to read.
 * @retval QELM_E_CANNOT_OPEN The file cannot be opened; nothing is written.
 * @retval QELM_E_FILE_IO It cannot be read; nothing is written.
 */
KXResult KX_ModeSelect(const char* name, int page, int subPage, int ctl, const char* path);

/**
 * Tests whether a controller can be talked to. An answer of CHECK CONDITION counts as success.
 * @param name The unit.
 * @param ctl The controller.
 */
KXResult KX_TestUnitReady(const char* name, int ctl);

QELM_END_DECLS

#endif
