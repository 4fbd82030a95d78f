/**
 * @file
 * The user accounts of an array, and logging in to it. Every model that has the feature.
 *
 * An array with accounts wants a login before it is changed, and one login at a time holds it.
 * These functions talk to the controller named, 0 or 1 (else #QELM_E_INVALID_CONTROLLER), and do
 * not compare the array with its registration. A login page too short for its fields gives
 * #QELM_E_PROTOCOL, and nothing is written.
 *
 * A user name travels as its bytes, padded with zeros to 16. A password travels scrambled, as the
 * first 16 bytes of the SHA-256 of the 16-byte scramble table followed by the password's first 12
 * characters, padded with zeros. The table is the key "scramble" of "qelm.conf", 32 hexadecimal
 * digits, or #QELM_DEFAULT_SCRAMBLE when the key or the file is missing; all hosts of an array need
 * the same. The functions that take a ::KXUserInfo give #QELM_E_INVALID_FILE for a malformed table
 * and #QELM_E_CANNOT_OPEN for an unreadable file, before any contact. No log shows a password,
 * scrambled or not.
 */
#ifndef QELM_LOGINS_H
#define QELM_LOGINS_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

/** The scramble table of an installation that sets none. */
#define QELM_DEFAULT_SCRAMBLE "71656C6D206C6F67696E207461626C65"

/** The bytes of a holder text: a dotted IPv4 address at 0, then a user name; both terminated. */
#define QELM_HOLDER_SIZE 34
/** Where the user name begins in a holder text. */
#define QELM_HOLDER_USER_OFFSET 17

/** An account. */
typedef struct KXUserInfo {
  char user[17];   /**< The user name; 4 to 12 characters for a new account. */
  char passwd[17]; /**< The password; 4 to 12 characters for a new account. Only 12 ever count. */
} KXUserInfo;

/** How far an array's accounts are in use. */
typedef struct KXUserRegist {
  int num;    /**< The number of accounts. */
  int option; /**< 0 when the array says that it lacks the feature, else 1. */
} KXUserRegist;

/**
 * Tells whether an array has accounts.
 * @param name The unit.
 * @param ctl The controller.
 * @param[out] need 0 when it has some; 1 when it has none, lacks the feature, or does not answer.
 *   The values read backwards, but front ends rely on them.
 */
KXResult KX_CheckLogin(const char* name, int ctl, int* need);

/**
 * Logs in. The result is also 0 when another login holds the array, so look at `holder`.
 * @param name The unit.
 * @param ctl The controller.
 * @param account Who logs in.
 * @param[out] holder #QELM_HOLDER_SIZE bytes: empty when logged in, else who holds the array.
 * @retval 0x010B9531 Another login holds the array, which did not say whose.
 */
KXResult KX_LoginKXUnit(const char* name, int ctl, const KXUserInfo* account, char* holder);

/**
 * Tells whether another host's login holds an array.
 * @param name The unit.
 * @param ctl The controller.
 * @param[out] holder #QELM_HOLDER_SIZE bytes: who holds the array; empty when no other host does.
 * @retval 0x010B9531 Another login holds the array, which did not say whose.
 */
KXResult KX_GetLoginUser(const char* name, int ctl, char* holder);

/**
 * Ends this host's login.
 * @param name The unit.
 * @param ctl The controller.
 */
KXResult KX_LogoutKXUnit(const char* name, int ctl);

/**
 * Resets the array's login state, which frees it from a login that was never ended.
 * @param name The unit.
 * @param ctl The controller.
 */
KXResult KX_ResetLogin(const char* name, int ctl);

/**
 * Counts the accounts. An array that says that it lacks the feature is no failure.
 * @param name The unit.
 * @param ctl The controller.
 * @param[out] record Receives the count.
 */
KXResult KX_GetUserInformation(const char* name, int ctl, KXUserRegist* record);

/**
 * Adds an account.
 * @param name The unit.
 * @param ctl The controller.
 * @param account The new account.
 * @retval QELM_E_INVALID_ARGUMENT Its name or password has not 4 to 12 characters.
 */
KXResult KX_RegistUser(const char* name, int ctl, const KXUserInfo* account);

/**
 * Replaces an account: deletes the old one, then adds the new one. When the array refuses the new
 * one, the old one is added again. After a failure of the link it is not, because the new one may
 * exist by then.
 * @param name The unit.
 * @param ctl The controller.
 * @param oldAccount The account as it is.
 * @param newAccount The account as it is to be.
 * @retval QELM_E_INVALID_ARGUMENT The new name or password has not 4 to 12 characters.
 */
KXResult KX_ChangeUser(const char* name, int ctl, const KXUserInfo* oldAccount,
                       const KXUserInfo* newAccount);

/**
 * Deletes an account.
 * @param name The unit.
 * @param ctl The controller.
 * @param account The account, with its password.
 */
KXResult KX_DeleteUser(const char* name, int ctl, const KXUserInfo* account);

/**
 * Deletes every account.
 * @param name The unit.
 * @param ctl The controller.
 */
KXResult KX_DeleteAllUser(const char* name, int ctl);

QELM_END_DECLS

#endif
