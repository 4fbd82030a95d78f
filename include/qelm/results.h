/**
 * @file
 * The result codes. KX_GetMessageText() gives their texts.
 *
 * Besides the codes named here a function can pass on what the array answered:
 *
 * | form          | meaning                                                                |
 * |---------------|------------------------------------------------------------------------|
 * | `0x01KKAAQQ`  | CHECK CONDITION: sense key KK, additional sense code AA, qualifier QQ  |
 * | `0x03FFDDDD`  | CHECK CONDITION with the array's own error: function FF, detail DDDD   |
 * | below `0x100` | another SCSI status, such as 8 (BUSY); these overlap the codes 1 to 8  |
 */
#ifndef QELM_RESULTS_H
#define QELM_RESULTS_H

/** @name Every function
 * @{ */
#define QELM_OK 0u                     /**< Success. */
#define QELM_E_NOT_SUPPORTED 257u      /**< The model or its microcode lacks the feature. */
#define QELM_E_INVALID_ARGUMENT 258u   /**< A null pointer, or a value out of range. */
#define QELM_E_INVALID_CONTROLLER 259u /**< The controller does not exist or is not usable. */
#define QELM_E_WRONG_MODE 267u         /**< Not available in the array's configuration or mode. */
#define QELM_E_WRONG_MODEL 279u        /**< The function does not serve this model. */
#define QELM_E_NO_DATA 0xFFFEu         /**< The array delivered no page. */
#define QELM_E_OUT_OF_MEMORY 0xFFFFu   /**< An allocation failed. */
/** @} */

/** @name Files
 * @{ */
#define QELM_E_CANNOT_OPEN 260u  /**< A file cannot be opened. */
#define QELM_E_INVALID_FILE 261u /**< A file's content is invalid. */
#define QELM_E_FILE_IO 265u      /**< Writing or reading a file failed. */
#define QELM_E_NO_ROOT 268u      /**< `QELM_ROOT_DIR_PATH` is not set. */
#define QELM_E_NO_SUCH_KEY 278u  /**< A settings file lacks the key. */
#define QELM_E_SYSTEM 0x80000u   /**< The operating system refused a request. */
/** @} */

/** @name The unit registry
 * @{ */
#define QELM_E_REGISTRY_IO 1u      /**< The registry cannot be read or written. */
#define QELM_E_REGISTRY_INVALID 2u /**< A line of the registry is invalid. */
#define QELM_E_UNIT_EXISTS 3u      /**< The unit name is registered already. */
#define QELM_E_NO_SUCH_UNIT 4u     /**< No unit of that name is registered. */
#define QELM_E_UNIT_MISMATCH 5u    /**< The array is not what its registration says. */
#define QELM_E_TOO_MANY_UNITS 6u   /**< More units than the registry, or the table, holds. */
#define QELM_E_TOO_MANY_GROUPS 7u  /**< More than 200 groups of units. */
#define QELM_E_RECORD_MISMATCH 8u  /**< The array is not what the record to register says. */
/** @} */

/** @name The link to a controller
 * @{ */
#define QELM_E_LINK_BUSY 262u          /**< The serial link is in use. */
#define QELM_E_SEND_FAILED 0x1002u     /**< A message could not be sent. */
#define QELM_E_PROTOCOL 0x40000u       /**< An unexpected message, or an invalid page. */
#define QELM_E_CANNOT_CONNECT 0x60000u /**< The connection cannot be opened. */
#define QELM_E_NO_REPLY 0x70000u       /**< The controller fell silent or hung up. */
#define QELM_E_NO_SENSE 0x90000u       /**< A command failed, and so did asking why. */
/** @} */

/** @name Logical units
 * @{ */
#define QELM_E_NO_HOST 269u    /**< No host is registered for the controller that is needed. */
#define QELM_E_NO_SUCH_LU 769u /**< The logical unit is not defined. */
#define QELM_E_LU_NOT_FORMATTED 770u /**< It is neither formatted nor being formatted. */
/** @} */

/** @name Drives
 * @{ */
#define QELM_E_DRIVE_NOT_ANSWERING 266u /**< The array cannot reach a drive at that position. */
#define QELM_E_NO_DRIVE 281u            /**< The position is empty. */
#define QELM_E_NO_DRIVE_POSITION 282u   /**< Row 0, port 14 of a KX440 is no drive position. */
/** @} */

/** @name Host access
 * @{ */
#define QELM_E_MAPPING_OFF 280u        /**< The LU mapping mode is off. */
#define QELM_E_OPTION_DISABLED 283u    /**< The optional feature is not switched on. */
#define QELM_E_HG_EXISTS 1281u         /**< The host group is defined already. */
#define QELM_E_NO_SUCH_HG 1282u        /**< The host group is not defined. */
#define QELM_E_HG_SECURITY_OFF 1283u   /**< The port's host-group security is off. */
#define QELM_E_HG0_NOT_DELETABLE 1284u /**< Host group 0 cannot be deleted. */
#define QELM_E_HG_NAME 1285u           /**< A host group's name or a host's nickname is invalid. */
#define QELM_E_NOT_HG0 1286u           /**< Only host group 0 is allowed here. */
#define QELM_E_NODE_NAME 1287u         /**< A host's node name is invalid. */
#define QELM_E_PORT_NAME 1288u         /**< A host's port name is invalid. */
/** @} */

/** @name Settings
 * @{ */
#define QELM_E_INVALID_WEB_TITLE 1312u /**< A web title holds a backslash or a quote. */
/** The array's page ends before a field to be written; the same number as a wrong password. */
#define QELM_E_SHORT_PAGE QELM_E_PASSWORD_MISMATCH
/** @} */

/** @name Alerts
 * @{ */
#define QELM_E_MAIL_SETTINGS_INVALID 2561u /**< The content of "e-mail.cfg" is invalid. */
#define QELM_E_MAIL_SETTINGS_IO 2562u      /**< "e-mail.cfg" cannot be read or written. */
#define QELM_E_MAIL_INCOMPLETE 2563u       /**< The mail settings lack something. */
#define QELM_E_MAIL_REFUSED 2564u          /**< The mail server did not accept the mail. */
#define QELM_E_PROGRAM_NOT_RUN 2565u       /**< The alert program was not started. */
#define QELM_E_APPEND_IO 2566u             /**< "mailinf" cannot be read or written. */
#define QELM_E_APPEND_INVALID 2567u        /**< The content of "mailinf" is invalid. */
#define QELM_E_APPEND_TOO_LONG 2568u       /**< An append text has more than 64 characters. */
/** The mail server cannot be reached. It shares its number with the busy serial link. */
#define QELM_E_MAIL_UNREACHABLE QELM_E_LINK_BUSY
/** @} */

/** @name Microcode
 * @{ */
#define QELM_E_MICROCODE_REFUSED 4100u /**< The new microcode's revision is not accepted. */
#define QELM_E_WRONG_DISK 4101u        /**< The distribution disk is not the one asked for. */
#define QELM_E_REPLACE_FAILED 4102u    /**< The controller did not come back from a replacement. */
#define QELM_E_REBOOT_FAILED 4103u     /**< The array did not come back from a reboot. */
#define QELM_E_NOT_FIRST_DISK 4105u    /**< The directory's name does not end in "01". */
#define QELM_E_FIRST_DISK_FAILED 4106u /**< Copying disk 1 failed. */
#define QELM_E_LATER_DISK_FAILED 4107u /**< Copying a later disk failed. */
#define QELM_E_WORKING_DIRECTORY 4108u /**< The directory "micro" cannot be created or used. */
/** @} */

/** @name Dumps
 * @{ */
#define QELM_E_DUMP_CHANGED 274u /**< The automatic dump changed while it was copied. */
/** Less memory arrived than was asked for; the same number as a wrong password. */
#define QELM_E_SHORT_MEMORY_READ QELM_E_PASSWORD_MISMATCH
/** @} */

/** @name Imported reports
 * @{ */
#define QELM_E_IMPORT_HEADING 1047u /**< The title, a header key or a section heading is wrong. */
/** @} */

/** @name The import of RAID groups and logical units
 * @{ */
#define QELM_E_IMPORT_DRIVES_DIFFER 1048u /**< A drive is missing, too small or listed twice. */
#define QELM_E_IMPORT_RAID_LINE 1049u     /**< A RAID group's line is invalid. */
#define QELM_E_IMPORT_LU_LINE 1050u       /**< A logical unit's line is invalid. */
#define QELM_E_IMPORT_DRIVE_LINE 1051u    /**< A drive's line is invalid. */
/** @} */

/** @name The item of a system parameter list that is missing or wrong
 * @{ */
#define QELM_E_PARAM_STARTUP 1024u            /**< Start-up, take-over or data share. */
#define QELM_E_PARAM_SPARE_DISK 1025u         /**< The spare disk. */
#define QELM_E_PARAM_HOST_CONNECTION 1026u    /**< A host connection mode, or link separation. */
#define QELM_E_PARAM_SERIAL_NUMBER 1027u      /**< The serial number. */
#define QELM_E_PARAM_DRIVE_CAPACITY 1028u     /**< A drive capacity. */
#define QELM_E_PARAM_OPTION_1 1029u           /**< Option 1. */
#define QELM_E_PARAM_OPTION_2 1030u           /**< Option 2. */
#define QELM_E_PARAM_STRIPING 1031u           /**< The data striping size. */
#define QELM_E_PARAM_BUZZER 1032u             /**< The buzzer. */
#define QELM_E_PARAM_LU_SIZE_REPORT 1033u     /**< The LU size report. */
#define QELM_E_PARAM_RESET_MODE 1034u         /**< The reset/LIP mode for all ports. */
#define QELM_E_PARAM_PROCESSOR_FAILURES 1035u /**< The operation on a processor failure. */
#define QELM_E_PARAM_INQUIRY 1036u            /**< The INQUIRY information. */
#define QELM_E_PARAM_CACHE_MODE 1037u         /**< The cache mode. */
#define QELM_E_PARAM_TARGET_ID 1038u          /**< The target IDs. */
#define QELM_E_PARAM_PORT_TYPE 1039u          /**< The port type, or a port's mode or option. */
#define QELM_E_PARAM_ROM_RESPONSE 1040u       /**< The ROM pseudo-response. */
#define QELM_E_PARAM_SAVE_DATA_POINTER 1041u  /**< A save data pointer response. */
#define QELM_E_PARAM_CONTROLLER_ID 1042u      /**< A controller identifier. */
#define QELM_E_PARAM_ERROR_OUTPUT 1043u       /**< The error output on RS-232C. */
#define QELM_E_PARAM_WRITE_VERIFY 1044u       /**< The write and verify mode. */
#define QELM_E_PARAM_LAN 1045u                /**< A LAN setting. */
#define QELM_E_PARAM_TRANSFER_RATE 1046u      /**< A SCSI transfer rate. */
#define QELM_E_PARAM_FD_BACKUP 1052u          /**< The FD backup line. */
#define QELM_E_PARAM_WEB_TITLE 1053u          /**< The web title. */
#define QELM_E_PARAM_SHUTDOWN_DELAY 1054u     /**< The delay of a planned shutdown. */
/** @} */

/** @name Faults in a KX440's configuration file
 * @{ */
#define QELM_E_CONFIG_PORT_OPTION 1056u       /**< A port's options are wrong. */
#define QELM_E_CONFIG_GROUP 1057u             /**< A host group's head is wrong or one too many. */
#define QELM_E_CONFIG_GROUP_OPTION 1058u      /**< A host group's options are wrong. */
#define QELM_E_CONFIG_MAPPING 1059u           /**< A host group's LU mapping is wrong. */
#define QELM_E_CONFIG_FIBRE_SECURITY 1060u    /**< A port's fibre security is wrong. */
#define QELM_E_CONFIG_COMMON 1061u            /**< The common information is missing. */
#define QELM_E_CONFIG_MAPPING_MODE 1062u      /**< The mapping mode is neither ON nor OFF. */
#define QELM_E_CONFIG_CONTROLLER 1063u        /**< A controller's heading is wrong. */
#define QELM_E_CONFIG_PORT 1064u              /**< A port's heading is wrong. */
#define QELM_E_CONFIG_LUN_MANAGEMENT 1289u    /**< A port's LUN management is wrong. */
#define QELM_E_CONFIG_GROUP_NAME_TWICE 1290u  /**< A port has a group's name twice. */
#define QELM_E_CONFIG_NICKNAME_TWICE 1291u    /**< A port has a host's nickname twice. */
#define QELM_E_CONFIG_PORT_NAME_TWICE 1292u   /**< A port has a host's port name twice. */
#define QELM_E_CONFIG_GROUP_TWICE 1293u       /**< A port has a group's number twice. */
#define QELM_E_CONFIG_NO_GROUP_0 1294u        /**< A port lacks host group 0. */
#define QELM_E_CONFIG_NEWER_PORT_OPTION 1296u /**< A port option needs newer microcode. */
/** A host group's number is out of range; the same number as a group other than 0. */
#define QELM_E_CONFIG_GROUP_NUMBER QELM_E_NOT_HG0
/** @} */

/** @name The front end's password and files
 * @{ */
#define QELM_E_NO_PASSWORD 263u              /**< The utility password's file cannot be read. */
#define QELM_E_RUNTIME_VERSION 270u          /**< The Java runtime's version is not accepted. */
#define QELM_E_NO_ENVIRONMENT_MARKER 271u    /**< "org.txt" is missing. */
#define QELM_E_PASSWORD_TOO_LONG 273u        /**< The utility password is too long. */
#define QELM_E_NO_MORVIK_MARKER 275u         /**< "MORVIK" is missing. */
#define QELM_E_PASSWORD_MISMATCH 0xFFFFFFFFu /**< The text is not the utility password. */
/** @} */

/** @name The Java bridge
 * @{ */
/** An object does not fit its record; no KX_ function gives it. */
#define QELM_E_JAVA_CONVERSION 2817u
/** @} */

#endif
