/**
 * @file
 * New microcode, and restarting an array. Every model.
 *
 * An update takes three steps:
 *
 * 1. KX_MicroFileConcat2() joins the distribution disks in the working directory, "micro" under the
 *    installation root. Disks that must be changed by hand go through KX_MicroFileConcat().
 * 2. KX_MicroDownload() sends each of the KX_GetMicroDownloadCount() blocks, in order.
 * 3. KX_MicroReplace() puts the microcode into service, one controller at a time.
 *
 * A distribution disk is a directory that holds the model's start file ("START220.DAT",
 * "START330.DAT" or "START440.DAT"), "END.DAT" and pieces of the microcode files; the names may be
 * in lower case. Whether a set fits the array is for the array to judge.
 */
#ifndef QELM_MICROCODE_H
#define QELM_MICROCODE_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

/** The bytes of a revision text such as "0653/A", with its NUL. */
#define QELM_MICRO_REVISION_SIZE 7

/**
 * Appends the files of one distribution disk to those in the working directory. Disk 1 first
 * removes an earlier set. A failure leaves what has been appended: start again with disk 1.
 * @param name The unit, whose model decides which files belong to a set.
 * @param fd The disk's directory.
 * @param disk The number that the disk must have, from 1.
 * @param[out] next Receives the number of the next disk; 0 after the last.
 * @retval QELM_E_WORKING_DIRECTORY The working directory cannot be created or used.
 * @retval QELM_E_WRONG_DISK The disk has another number.
 * @retval QELM_E_MICROCODE_REFUSED The disk's revision is too old to be installed this way.
 * @retval QELM_E_CANNOT_OPEN The start file or "END.DAT" is missing, a file of the disk cannot be
 *   read, or a working file cannot be created.
 * @retval QELM_E_INVALID_FILE A disk number is not two digits, or "PRGMAG.DAT" is too short or is
 *   missing from the last disk.
 * @retval QELM_E_FILE_IO A working file cannot be written or removed.
 */
KXResult KX_MicroFileConcat(const char* name, const char* fd, int disk, int* next);

/**
 * Copies a whole set of disks, as KX_MicroFileConcat() does one.
 * @param name The unit.
 * @param fd The directory of disk 1, whose name ends in "01". Those of the other disks differ from
 *   it in these two digits alone.
 * @retval QELM_E_NOT_FIRST_DISK The name does not end in "01".
 * @retval QELM_E_WORKING_DIRECTORY The working directory cannot be created or used.
 * @retval QELM_E_FIRST_DISK_FAILED Disk 1 cannot be copied, or names itself as the next.
 * @retval QELM_E_LATER_DISK_FAILED Another disk cannot be copied, or names one already copied.
 */
KXResult KX_MicroFileConcat2(const char* name, const char* fd);

/**
 * Removes the microcode of every model from the working directory.
 * @retval QELM_E_INVALID_ARGUMENT There is no installation root.
 * @retval QELM_E_FILE_IO A file cannot be removed.
 */
KXResult KX_CancelMicroFileConcat(void);

/**
 * Gives the revision of the microcode in the working directory.
 * @param[out] revision Receives the text, which is empty when "PRGMAG.DAT" does not yield one;
 *   #QELM_MICRO_REVISION_SIZE bytes.
 * @retval QELM_E_INVALID_ARGUMENT Also when there is no installation root.
 * @retval QELM_E_CANNOT_OPEN The working directory has no "PRGMAG.DAT".
 * @retval QELM_E_INVALID_FILE That file is too short.
 */
KXResult KX_GetNewMicroRevision(char* revision);

/**
 * Counts the blocks of the microcode in the working directory. A block holds up to 30000 bytes on
 * the LAN and 1900 on a serial line. The array is not contacted.
 * @param name The unit.
 * @param[out] count Receives the number of blocks.
 * @retval QELM_E_CANNOT_OPEN "PRGMAG.DAT" or "OVLIDX.DAT" cannot be read.
 * @retval QELM_E_FILE_IO "MANAGE.DAT", which is made of those two, cannot be rewritten.
 */
KXResult KX_GetMicroDownloadCount(const char* name, int* count);

/**
 * Sends one block of the microcode in the working directory. A block that failed can be sent again.
 * @param name The unit.
 * @param block The block, from 0.
 * @param flag Handed to the controller with block 0; ignored for the others.
 * @param ctl The controller that receives it: 0, 1 or #QELM_ANY_CONTROLLER.
 * @retval QELM_E_CANNOT_OPEN The block lies past the last, or a working file is missing or cannot
 *   be read.
 * @retval QELM_E_INVALID_FILE "PRGMAG.DAT" is too short.
 * @retval QELM_E_FILE_IO "MANAGE.DAT" cannot be rewritten.
 */
KXResult KX_MicroDownload(const char* name, int block, int flag, int ctl);

/**
 * Puts the downloaded microcode into service on one controller, and waits until it is back. That
 * takes at least 60 seconds (on a KX440 what the array asks for, else 80) and up to 290 more.
 * @param name The unit.
 * @param ctl The controller, 0 or 1.
 * @retval QELM_E_WRONG_MODE The unit is a SINGLE KX220.
 * @retval QELM_E_INVALID_CONTROLLER The unit has no such controller.
 * @retval QELM_E_NOT_SUPPORTED The microcode in service is older than "0404".
 * @retval QELM_E_REPLACE_FAILED The controller did not come back, or the array refused a poll.
 */
KXResult KX_MicroReplace(const char* name, int ctl);

/**
 * Flushes the array's cache, restarts the array, and waits until it answers. That takes at least
 * 120 seconds (on a KX440 what the array asks for, else 180) and up to about 240 more. Only a KX440
 * is first compared with its registration; the others get the command on their first registered
 * controller.
 * @param name The unit.
 * @retval QELM_E_WRONG_MODE The unit is a SINGLE KX220.
 * @retval QELM_E_REBOOT_FAILED The array did not come back, or came back not ready.
 */
KXResult KX_UnitReboot(const char* name);

QELM_END_DECLS

#endif
