/**
 * @file
 * Alert mails: their settings, the text that each unit adds to them, and sending. No array is
 * contacted, and unit names are not looked up in the registry.
 *
 * The settings are kept in "e-mail.cfg" and the texts in "mailinf", both under the installation
 * root; without a root a function that needs one of them gives #QELM_E_NO_ROOT. A failed write
 * leaves the old file as it was.
 */
#ifndef QELM_MAIL_H
#define QELM_MAIL_H

#include <qelm/base.h>

#define QELM_MAIL_DOMAIN_SIZE 40   /**< The bytes of a domain, NUL included. */
#define QELM_MAIL_ADDRESS_SIZE 100 /**< The bytes of a mail or server address, NUL included. */
#define QELM_MAX_RECIPIENTS 20     /**< The most recipients of a mail. */
#define QELM_MAIL_APPEND_SIZE 65   /**< The bytes of an append text, NUL included. */

/** The mail settings. No text may hold CR or LF; one that fills its field loses its last byte. */
typedef struct EmailInfo {
  int32_t on_off; /**< 1: alerts by mail are on; else off. For the caller: sending ignores it. */
  char domain[QELM_MAIL_DOMAIN_SIZE]; /**< The name with which the server is greeted. */
  char smtp[QELM_MAIL_ADDRESS_SIZE];  /**< The SMTP server's host name or dotted address. */
  char from[QELM_MAIL_ADDRESS_SIZE];  /**< The sender. */
  int32_t tonum;                      /**< The number of recipients, 0 to 20. */
  char to[QELM_MAX_RECIPIENTS][QELM_MAIL_ADDRESS_SIZE]; /**< The first `tonum` are recipients. */
} EmailInfo;

QELM_BEGIN_DECLS

/**
 * Reads the stored mail settings. An empty file reads as off, with nothing set.
 * @param[out] info The settings; entries of `to` from `tonum` on are left alone. After a failure
 *   the whole record is zero.
 * @retval QELM_E_MAIL_SETTINGS_IO The file is missing or cannot be read.
 * @retval QELM_E_MAIL_SETTINGS_INVALID Its content is invalid.
 */
KXResult KX_GetEmailInfo(EmailInfo* info);

/**
 * Stores the mail settings. They may be incomplete; empty recipients are left out.
 * @param info The settings.
 * @retval QELM_E_INVALID_ARGUMENT `tonum` is out of range, or a text holds CR or LF or begins
 *   with "#".
 * @retval QELM_E_MAIL_SETTINGS_IO The file cannot be written.
 */
KXResult KX_SetEmailInfo(const EmailInfo* info);

/**
 * Sends one mail with the stored settings, by plain SMTP to port 25. Success means that the server
 * has accepted it for every recipient; nothing is retried. For n recipients the server gives n + 5
 * replies, and each must be complete within 10 seconds.
 *
 * Each line of the body goes out behind the local time, the unit and its append text, if any:
 * `Fri, Mar. 05 13:04:05 2004/array01/room 3/disk fault`.
 * @param unit The unit that the mail is about; null or empty for none.
 * @param subject The subject. Here, in `unit` and in the append text, CR and LF become blanks.
 * @param body The text; LF, CR LF and CR each end a line.
 * @retval QELM_E_MAIL_INCOMPLETE The settings lack the server, sender, domain or a recipient.
 * @retval QELM_E_MAIL_UNREACHABLE The server's name is unknown, or it takes no connection.
 * @retval QELM_E_MAIL_REFUSED The server refused a step, hung up, or did not complete a reply
 *   within 10 seconds.
 * @return Also the codes of KX_GetEmailInfo() and, with a unit, of KX_GetMailAppendInfo().
 */
KXResult KX_SendEmail(const char* unit, const char* subject, const char* body);

/**
 * Sends one mail like KX_SendEmail(), but with the settings given. The stored ones play no part.
 * @param unit The unit that the mail is about; null or empty for none.
 * @param info The settings to try.
 * @param subject The subject.
 * @param body The text.
 * @retval QELM_E_INVALID_ARGUMENT `tonum` is out of range, or a setting holds CR or LF.
 */
KXResult KX_SendEmailTest(const char* unit, const EmailInfo* info, const char* subject,
                          const char* body);

/**
 * Reads the text that mails about a unit carry, such as where the array stands. A missing
 * "mailinf" is created empty.
 * @param unit The unit.
 * @param[out] text #QELM_MAIL_APPEND_SIZE bytes; empty when the unit has no text.
 * @retval QELM_E_APPEND_IO The file cannot be created, read or written.
 * @retval QELM_E_APPEND_INVALID Its content is invalid.
 */
KXResult KX_GetMailAppendInfo(const char* unit, char* text);

/**
 * Stores a unit's append text.
 * @param unit The unit; at most 16 characters.
 * @param text At most 64 characters; an empty one deletes the unit's text.
 * @retval QELM_E_APPEND_TOO_LONG The text is too long.
 * @retval QELM_E_INVALID_ARGUMENT The name is too long.
 * @return Also the codes of KX_GetMailAppendInfo().
 */
KXResult KX_SetMailAppendInfo(const char* unit, const char* text);

/**
 * Deletes a unit's append text. It is no error when there is none.
 * @param unit The unit; not empty.
 * @return The codes of KX_GetMailAppendInfo().
 */
KXResult KX_DelMailAppendInfo(const char* unit);

QELM_END_DECLS

#endif
