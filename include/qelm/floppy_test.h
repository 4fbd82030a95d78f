/**
 * @file
 * The self-test of a controller's floppy drive.
 */
#ifndef QELM_FLOPPY_TEST_H
#define QELM_FLOPPY_TEST_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

/**
 * Has a controller test its floppy drive, and leaves the first 48 bytes of its answer in the
 * working directory: in "fdddiag.00" when `ctl` is 0, else in "fdddiag.01", whichever controller
 * ran the test. KX330 from revision "0504".
 * @param name The unit.
 * @param ctl 0, 1 or #QELM_ANY_CONTROLLER.
 * @param[out] status The drive's status byte; also set when only the file fails.
 * @retval QELM_E_WRONG_MODEL A KX440.
 * @retval QELM_E_NOT_SUPPORTED A KX220, or older microcode.
 * @retval QELM_E_PROTOCOL The answer has fewer than 48 bytes; no file is written.
 * @retval QELM_E_CANNOT_OPEN The file cannot be created.
 * @retval QELM_E_FILE_IO It cannot be written; no partial file is left.
 */
KXResult KX_FDDTest(const char* name, int ctl, int* status);

QELM_END_DECLS

#endif
