/**
 * @file
 * The array's clock. Every model. It keeps a date and a time of day, with a year of two digits and
 * no time zone; of a `struct tm` only those six members are read or changed.
 */
#ifndef QELM_CLOCK_H
#define QELM_CLOCK_H

#include <time.h>

#include <qelm/base.h>

QELM_BEGIN_DECLS

/**
 * Reads the clock.
 * @param name The unit.
 * @param[out] date Receives the time. The array's year is taken to lie from 1990 to 2089, so
 *   `tm_year` is 90 to 189.
 * @retval QELM_E_NO_DATA The array's year is not a number; `date` is unchanged.
 */
KXResult KX_GetUnitTime(const char* name, struct tm* date);

/**
 * Sets the clock. A KX220 flushes its cache first.
 * @param name The unit.
 * @param[in,out] date The time. `tm_year` can be any number from 0, such as 125 or 2025, and is
 *   reduced to its last two digits in the caller's record. `tm_mon` is 0 to 11, `tm_mday` 1 to 31
 *   in every month, `tm_hour` 0 to 23, `tm_min` 0 to 59 and `tm_sec` 0 to 60.
 * @retval QELM_E_INVALID_ARGUMENT A member is out of range. Nothing is written.
 */
KXResult KX_SetUnitTime(const char* name, struct tm* date);

/**
 * Sets the clock to this host's local time. A KX220 flushes its cache first.
 * @param name The unit.
 * @retval QELM_E_SYSTEM The host cannot tell its local time.
 */
KXResult KX_SetUnitTimeNow(const char* name);

QELM_END_DECLS

#endif
