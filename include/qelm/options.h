/**
 * @file
 * The optional features of an array's microcode.
 */
#ifndef QELM_OPTIONS_H
#define QELM_OPTIONS_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

/** The entries of the option list. */
#define QELM_MAX_OPTIONS 50

/** One entry of the option list. The option with code n is entry n - 1. */
typedef struct Option {
  int code;      /**< The option's code; 0 in an empty entry. */
  int bundle;    /**< The bundle flag of a KX440; on other models left as the caller set it. */
  int open;      /**< Not 0 when the option is installed. */
  int enable;    /**< 1 when it is switched on. */
  char name[33]; /**< The name to show, padded with blanks to 32 characters; or empty. */
} Option;

/**
 * Lists the options. Every model.
 *
 * An option is shown under the first word of its name on the array, unless the file "modify" under
 * the installation root gives a label for that word, as in `WORD=label`. Failing that, the label of
 * another option whose word begins with it is taken. A missing or faulty file means no labels.
 * @param name The unit.
 * @param[out] options Room for #QELM_MAX_OPTIONS records.
 */
KXResult KX_GetOption(const char* name, Option* options);

/**
 * Switches an installed option on or off. KX330 and KX440.
 * @param name The unit.
 * @param entry The option's place in the list, 0 to 49.
 * @param enable 1 for on, 0 for off.
 * @param[out] reboot Receives 1 when the change was made and needs a reboot, else 0.
 * @retval QELM_E_NOT_SUPPORTED A KX220.
 */
KXResult KX_SetOptionEnabled(const char* name, int entry, int enable, int* reboot);

QELM_END_DECLS

#endif
