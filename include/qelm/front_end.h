/**
 * @file
 * What a front end reads from its installation: message texts, labels, small files and switches.
 *
 * A file's name is taken under the installation root and used as it stands; without a root the
 * result is #QELM_E_NO_ROOT. Only KX_GetFileLine(), KX_ModifyInfo() and KX_JavaVersionCheck() write
 * "apilog" lines.
 */
#ifndef QELM_FRONT_END_H
#define QELM_FRONT_END_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

/** The languages of the message catalogues. */
enum KXLanguage {
  QELM_ENGLISH = 0,       /**< "kx.msg", in ASCII. */
  QELM_JAPANESE_SJIS = 1, /**< "kx_sjis.msg", in Shift-JIS. */
  QELM_JAPANESE_EUC = 2   /**< "kx_euc.msg", in EUC-JP. */
};

/** The bytes that hold any message text, whatever the catalogue. */
#define QELM_MESSAGE_SIZE 1036

/** The entries of a table of labels. */
#define QELM_MAX_LABELS 20

/** The largest buffer that KX_ModifyInfo() takes. */
#define QELM_MAX_MODIFY_SIZE 256

/** The name under which a front end shows a model. */
typedef struct KXLabel {
  char oldlabel[7]; /**< The model's own name. */
  char newlabel[7]; /**< The name to show. */
} KXLabel;

/**
 * Gives the text of a result code, with the newline that ends it in the catalogue. An answer of the
 * array without a text of its own reads "QVRT052400: " and the catalogue's general text, or, when
 * it has none, "CHECK CONDITION(05-2400)".
 * @param language A ::KXLanguage.
 * @param code The result code.
 * @param[out] text #QELM_MESSAGE_SIZE bytes, or 13 more than the catalogue's longest text.
 * @retval QELM_E_CANNOT_OPEN There is no catalogue for the language.
 * @retval QELM_E_INVALID_FILE The catalogue is empty, or has no text for the code.
 */
KXResult KX_GetMessageText(int language, KXResult code, char* text);

/**
 * Reads a whole file.
 * @param file The file's name.
 * @param[out] text Receives the content and a NUL, which the caller releases with `free`. After a
 *   failure it is left as it was.
 * @retval QELM_E_CANNOT_OPEN The file cannot be opened or read.
 */
KXResult KX_GetFileText(const char* file, char** text);

/**
 * Reads the first line of a file, without its newline.
 * @param file The file's name.
 * @param max The most characters to read; not negative.
 * @param[out] line `max` + 1 bytes; terminated after a failure too.
 * @retval QELM_E_CANNOT_OPEN The file cannot be read, the line is empty, or it holds a character
 *   outside 32 to 125; `line` then has what came before that.
 */
KXResult KX_GetFileLine(const char* file, int max, char* line);

/**
 * Tests whether a file can be opened for reading.
 * @param path The file; not taken under the installation root.
 * @param[out] exists 1 or 0.
 */
KXResult KX_ExistFile(const char* path, int* exists);

/**
 * Looks a key up in the key=value file "modify".
 * @param key The key.
 * @param size The bytes of `value`, 1 to #QELM_MAX_MODIFY_SIZE.
 * @param[out] value Receives the value; cleared when the lookup fails.
 * @retval QELM_E_CANNOT_OPEN The file cannot be opened.
 * @retval QELM_E_NO_SUCH_KEY It lacks the key.
 * @retval QELM_E_INVALID_FILE The value is empty, does not fit, or holds a character outside 32 to
 *   125; the key stands twice; or a line has 1024 characters or more.
 */
KXResult KX_ModifyInfo(const char* key, int size, char* value);

/**
 * Lists the labels that "modify" gives the models KX330 and KX440. A label with other characters
 * than letters, digits, "-", "/" and "_" is left out. When a lookup fails, also for a label of more
 * than 6 characters or for want of a root, the list is empty and the result still 0.
 * @param[out] table #QELM_MAX_LABELS entries; those not used are cleared.
 * @param[out] count The entries used.
 */
KXResult KX_GetLabelList(KXLabel* table, int* count);

/**
 * Tests whether the installation accepts a Java runtime: "check2" lists, up to its first empty
 * line, how accepted versions begin.
 * @param version The runtime's version.
 * @retval QELM_E_RUNTIME_VERSION It is not accepted, or "check2" cannot be opened.
 */
KXResult KX_JavaVersionCheck(const char* version);

/**
 * Tests for the marker file "org.txt".
 * @retval QELM_E_NO_ENVIRONMENT_MARKER It cannot be opened.
 */
KXResult KX_EnvironmentCheck(void);

/**
 * Tests for the marker file "MORVIK".
 * @retval QELM_E_NO_MORVIK_MARKER It cannot be opened.
 */
KXResult KX_MorvikCheck(void);

QELM_END_DECLS

#endif
