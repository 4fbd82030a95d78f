/**
 * @file
 * The "System parameter list.": the set-up wizard's parameters (see ::WizardParam) as a text file
 * in English or Japanese, which can be edited and imported again. Every model.
 *
 * The list has a common section and one for each controller. An item is a line "name = value"; the
 * value "---" stands where the item does not apply, as a SCSI setting on fibre ports.
 */
#ifndef QELM_SYSTEM_PARAMETERS_H
#define QELM_SYSTEM_PARAMETERS_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

/** The language of a list. It does not depend on the locale. */
enum KXListLanguage {
  QELM_LIST_ENGLISH = 0, /**< English, in ASCII. */
  QELM_LIST_JAPANESE = 1 /**< Japanese, in EUC-JP. The title and the header stay English. */
};

/** Which of an array's two sets of parameters a list shows. */
enum KXWizardMode {
  QELM_WIZARD_RUNNING = 0,    /**< Those that the array is running with. */
  QELM_WIZARD_ALTERNATIVE = 1 /**< The alternative set. */
};

/**
 * Writes an array's system parameter list.
 *
 * The file is opened once the array has been checked; a failure after that leaves it cut short.
 * When the alternative set of one controller of a DUAL unit cannot be read, that controller's
 * section is left out and the call succeeds; such a list cannot be imported.
 * @param name The unit.
 * @param path The file to create or to overwrite.
 * @param wizardMode A ::KXWizardMode.
 * @param language #QELM_LIST_ENGLISH; any other value is Japanese.
 * @retval QELM_E_INVALID_ARGUMENT `wizardMode` is unknown; the file is not touched.
 * @retval QELM_E_NOT_SUPPORTED The C library cannot convert to EUC-JP; the file is not touched. Or
 *   the unit is a KX220 before "0408"; the file ends after its header.
 * @retval QELM_E_CANNOT_OPEN The file cannot be created.
 * @retval QELM_E_FILE_IO It cannot be written.
 */
KXResult KX_SystemParamExport(const char* name, const char* path, int wizardMode, int language);

/**
 * Sets an array's parameters from a system parameter list.
 *
 * The whole file is read, and the array judges the result (see KX_TestWizardParam()), before
 * anything is stored. The list must have the lines that an export of this array has, in their
 * order, with blanks around each "=" and a bare newline at each end. Empty lines and comments ("#")
 * may stand anywhere. Options that later microcode added may be left out, which switches them off.
 *
 * The header's values are not compared with the array, and the serial number and the IP addresses
 * are imported like all else: edit them before applying one array's list to another. An item whose
 * value is "---" is switched off, except "Link Separation", which is switched on. The value of
 * "Row 0" and the Ethernet address are ignored.
 *
 * An array's own list is refused when it shows a value that cannot be set this way: a serial number
 * other than four digits, a vendor or product ID with a blank inside, a web title with a quote, an
 * apostrophe or a backslash, and on a KX330 the sequential cache modes and the rates 13 and 33
 * MB/s.
 * @param name The unit. Controller 0 of a KX220 or KX330 must answer.
 * @param path The file.
 * @param language A ::KXListLanguage.
 * @retval QELM_E_INVALID_ARGUMENT `language` is unknown, or an address in the file is invalid.
 * @retval QELM_E_NOT_SUPPORTED The C library cannot convert to EUC-JP.
 * @retval QELM_E_CANNOT_OPEN `path` is null, or the file cannot be opened.
 * @retval QELM_E_FILE_IO It cannot be read.
 * @retval QELM_E_INVALID_FILE It ends amid its items, or a line has more than 256 characters or
 *   misplaced quotes.
 * @retval QELM_E_IMPORT_HEADING The title, the header or a section's separator is wrong or missing.
 * @retval QELM_E_PARAM_STARTUP And the other `QELM_E_PARAM_` codes: the item whose line is wrong.
 */
KXResult KX_SystemParamImport(const char* name, const char* path, int language);

QELM_END_DECLS

#endif
