/**
 * @file
 * The drives: their states and identities, spares, and the rebuilding of a failed drive.
 *
 * A position is a row and a port within it; from the KX330 on the two are also called unit and HDU.
 * A KX440 has rows and ports 0 to 14, but no drive position at row 0, port 14.
 */
#ifndef QELM_DRIVES_H
#define QELM_DRIVES_H

#include <qelm/base.h>

QELM_BEGIN_DECLS

/** The records in a list of drives, on every model. */
#define QELM_MAX_DRIVES 225

/** DiskDrive::mount of the KX440's row 0, port 14. */
#define QELM_NO_DRIVE_POSITION (-1)

/** What a drive is used for. */
enum KXDriveAttribute {
  QELM_DRIVE_UNUSED = 0, /**< Nothing. */
  QELM_DRIVE_DATA = 1,   /**< It belongs to a RAID group. */
  QELM_DRIVE_SPARE = 2   /**< It is a spare. */
};

/** The state of a drive. */
enum KXDriveState {
  QELM_DRIVE_NONE = 0,                 /**< The position has no state. */
  QELM_DRIVE_UNMOUNTED = 2,            /**< The drive is out, with no data status pending. */
  QELM_DRIVE_UNDEFINED = 4,            /**< Mounted, but not set up for use. */
  QELM_DRIVE_NORMAL = 6,               /**< A data drive at work. */
  QELM_DRIVE_SPARE_RECONSTRUCTING = 8, /**< A spare takes part in a reconstruction. */
  QELM_DRIVE_RECONSTRUCTING = 10,      /**< A data drive or a spare is being rebuilt. */
  QELM_DRIVE_STANDBY = 12,             /**< Ready, and waiting. */
  QELM_DRIVE_DETACHED = 14,            /**< Mounted, but detached. */
  QELM_DRIVE_MISSING = 16              /**< Detached, and not mounted. */
};

/** The capacity codes. A drive of any other size has #QELM_CAPACITY_UNKNOWN. */
enum KXDriveCapacity {
  QELM_CAPACITY_UNKNOWN = 0, /**< No drive, or a size that the model does not know. */
  QELM_CAPACITY_9GB = 1,     /**< KX220, KX330. */
  QELM_CAPACITY_18GB = 2,    /**< KX220, KX330. */
  QELM_CAPACITY_36GB = 4,    /**< Every model. */
  QELM_CAPACITY_72GB = 8,    /**< Every model. */
  QELM_CAPACITY_180GB = 16,  /**< KX220, KX330. */
  QELM_CAPACITY_146GB = 32   /**< KX440. */
};

/** One drive position. */
typedef struct DiskDrive {
  int port_no;            /**< Its port. */
  int row_no;             /**< Its row. */
  int mount;              /**< 1 with a drive, 0 without, or #QELM_NO_DRIVE_POSITION. */
  int attribute;          /**< A ::KXDriveAttribute. */
  int drv_state;          /**< A ::KXDriveState. */
  int spare_of_disk_port; /**< The port of the drive that a spare stands in for; else 0. */
  int spare_of_disk_row;  /**< The row of that drive; else 0. */
} DiskDrive;

/** What a drive says about itself. */
typedef struct DiskDriveInformation {
  char vendor[9];   /**< The vendor. */
  char product[17]; /**< The product. */
  char revision[5]; /**< The product's revision. */
  int lastLBA;      /**< Despite its name, a ::KXDriveCapacity code. */
} DiskDriveInformation;

/** DiskDriveRestoration::mode when the array reports none. It cannot be written. */
#define QELM_NO_RESTORATION_MODE 255

/** How the array restores data to a replaced or a spare drive. */
typedef struct DiskDriveRestoration {
  int mode;            /**< 0, 1 or 2; or #QELM_NO_RESTORATION_MODE. */
  int restoration;     /**< 0x80 inhibits automatic restoration and copy-back, 0 allows them. */
  int dynamic_sparing; /**< 0x00, 0x10, 0x20 or 0x30. */
  int interval;        /**< The interval between two steps, 0 to 255. */
  int unit_size;       /**< The blocks restored in one step, 0 to 65535. */
} DiskDriveRestoration;

/** The reconstruction that the array reports. */
typedef struct DriveReconstructInformation {
  int valid;          /**< 1 when it concerns the drive asked about, else 0. */
  int status_code;    /**< 0 not begun, 1 or 2 complete, 4 or 8 under way; others occur. */
  int progress_ratio; /**< Percent; in a valid record, -1 for any other status code. */
  int hdu_no;         /**< The port of the drive being rebuilt. */
  int unit_no;        /**< Its row. */
} DriveReconstructInformation;

/**
 * Reads the state of every drive position. Every model.
 * @param name The unit.
 * @param[out] drives Room for #QELM_MAX_DRIVES records, filled row by row; the rest is zeroed. A
 *   row has 6 records on a KX220, 10 on a KX330 (12 with device type 1) and 15 on a KX440.
 */
KXResult KX_GetDriveStatus(const char* name, DiskDrive* drives);

/**
 * Reads the identity and capacity of every drive. Every model.
 * @param name The unit.
 * @param[out] drives Room for #QELM_MAX_DRIVES records. A drive's is at row x 10 + port, also on a
 *   KX220; on a KX440 at row x 15 + port. The others are zeroed.
 * @retval QELM_E_NOT_SUPPORTED A KX220 older than "0408".
 */
KXResult KX_GetDriveInformationAll(const char* name, DiskDriveInformation* drives);

/**
 * Reads the identity of one drive. Every model. Unlike the other functions it takes the port first.
 * @param name The unit.
 * @param port The port: up to 7 on a KX220, 15 on a KX330, 14 on a KX440.
 * @param row The row, within the same limits.
 * @param[out] drive Receives the identity; `lastLBA` is set on a KX440 alone.
 * @retval QELM_E_DRIVE_NOT_ANSWERING A KX220 or KX330 cannot reach a drive there.
 * @retval QELM_E_NO_DRIVE A KX440 has no drive there.
 * @retval QELM_E_NO_DRIVE_POSITION Row 0, port 14 of a KX440.
 */
KXResult KX_GetDriveInformation(const char* name, int port, int row, DiskDriveInformation* drive);

/**
 * Reads the restoration settings. Every model.
 * @param name The unit.
 * @param[out] settings Receives them.
 */
KXResult KX_GetDiskDriveRestoration(const char* name, DiskDriveRestoration* settings);

/**
 * Writes the restoration settings. Every model.
 * @param name The unit.
 * @param settings All of them.
 * @retval QELM_E_INVALID_ARGUMENT `mode`, `interval` or `unit_size` is out of range.
 */
KXResult KX_SetDiskDriveRestoration(const char* name, const DiskDriveRestoration* settings);

/**
 * Tells whether a drive is being rebuilt, or stands in for the one that is. KX330 and KX440.
 * @param name The unit.
 * @param row The drive's row.
 * @param port Its port.
 * @param[out] information Receives the array's report, whichever drive that concerns.
 * @retval QELM_E_NOT_SUPPORTED A KX220.
 * @retval QELM_E_NO_DRIVE_POSITION Row 0, port 14 of a KX440.
 */
KXResult KX_DriveReconstructInformation(const char* name, int row, int port,
                                        DriveReconstructInformation* information);

/**
 * Sends a mode for one drive position. Every model.
 * @param name The unit.
 * @param row The row, 0 to 14.
 * @param port The port, 0 to 14.
 * @param mode 0 to 7, but not 3.
 * @retval QELM_E_NO_DRIVE_POSITION Row 0, port 14 of a KX440.
 */
KXResult KX_SetDriveMode(const char* name, int row, int port, int mode);

/**
 * Makes a drive a spare, or ends that. KX330 and KX440.
 * @param name The unit.
 * @param flag Not 0 marks the drive as a spare, 0 unmarks it. Only the low byte counts.
 * @param row The row, 0 to 255; on a KX440 0 to 14.
 * @param port The port, within the same limits.
 * @retval QELM_E_NOT_SUPPORTED A KX220.
 * @retval QELM_E_NO_DRIVE_POSITION Row 0, port 14 of a KX440.
 */
KXResult KX_SetSPinformation(const char* name, int flag, int row, int port);

QELM_END_DECLS

#endif
