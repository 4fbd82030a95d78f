/**
 * @file
 * The password with which a front end guards itself. It has nothing to do with an array's accounts.
 *
 * "kxutil.pas" under the installation root holds one byte per character: the first bytes of an
 * iterated SHA-256 of the whole password. The file therefore shows the password's length, and
 * protects a very short one poorly: that is soon guessed, and one in 256^n other texts of its
 * length n passes for it.
 */
#ifndef QELM_UTILITY_PASSWORD_H
#define QELM_UTILITY_PASSWORD_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

/** The most characters that the password can have. */
#define QELM_MAX_UTILITY_PASSWORD 12

/**
 * Compares a text with the password.
 * @param password The text.
 * @retval QELM_E_PASSWORD_MISMATCH It is not the password.
 * @retval QELM_E_NO_PASSWORD "kxutil.pas" is missing or cannot be read.
 * @retval QELM_E_NO_ROOT The installation root is not set.
 */
KXResult KX_PasswdCheck(const char* password);

/**
 * Sets the password, without asking for the old one. After a failure the old one still holds.
 * @param password The new password; may be empty.
 * @retval QELM_E_PASSWORD_TOO_LONG It has more than #QELM_MAX_UTILITY_PASSWORD characters.
 * @retval QELM_E_NO_ROOT The installation root is not set.
 * @retval QELM_E_CANNOT_OPEN "kxutil.pas" cannot be created.
 * @retval QELM_E_FILE_IO It cannot be written.
 */
KXResult KX_PasswdChange(const char* password);

QELM_END_DECLS

#endif
