/**
 * @file
 * Samples of the command counters, and files of what happened between two samples. Every model.
 */
#ifndef QELM_PERFORMANCE_H
#define QELM_PERFORMANCE_H

#include <time.h>

#include <qelm/base.h>

QELM_BEGIN_DECLS

/** The counters of one logical unit. Each holds the bits of a `uint32_t`, which may wrap. */
typedef struct StatisticalCommand_Info {
  int read_count;  /**< Read commands. */
  int write_count; /**< Write commands. */
  int read_cache;  /**< Reads answered from the cache. */
  int write_cache; /**< Write hits. */
} StatisticalCommand_Info;

/** One sample of one controller. */
typedef struct StatisticalCommand {
  StatisticalCommand_Info lu[QELM_MAX_LUS]; /**< By logical unit; 0 beyond the model's last. */
  struct tm mtime;                          /**< The host's local time of the sample. */
} StatisticalCommand;

/** What KX_PerformanceOutputLU() does with its file. */
enum KXOutputMode {
  QELM_OUTPUT_NEW = 0,   /**< Creates or empties it. */
  QELM_OUTPUT_APPEND = 1 /**< Adds to it; it must exist. */
};

/**
 * Takes a sample of each controller; both carry the same time. A busy KX440 is asked again, up to
 * five times a second apart. What the answer of a KX220 or KX330 is too short to hold reads as all
 * ones.
 * @param name The unit.
 * @param[out] ctl0 The sample of controller 0, or null to leave it out.
 * @param[out] ctl1 That of controller 1, or null. All zero on a SINGLE unit.
 * @retval QELM_E_PROTOCOL A KX440's answer is too short, or a KX330's of the wrong kind.
 */
KXResult KX_GetPerformance(const char* name, StatisticalCommand* ctl0, StatisticalCommand* ctl1);

/**
 * Writes the differences between two samples as comma-separated values: a line for each logical
 * unit that the model can have, from 0, and a line of totals that ends without a newline. There is
 * no header.
 *
 * A line has six fields for each controller: reads, read hits, their rate, writes, write hits,
 * their rate. A rate is a percentage of at most "100.00", or "------" when there was no command.
 * @param name The unit, which says how many logical units and controllers there are.
 * @param path The file to write.
 * @param ctl0First The earlier sample of controller 0.
 * @param ctl0Second The later one.
 * @param ctl1First The earlier sample of controller 1; may be null on a SINGLE unit.
 * @param ctl1Second The later one; may be null on a SINGLE unit.
 * @retval QELM_E_CANNOT_OPEN The file cannot be created.
 * @retval QELM_E_FILE_IO It cannot be written; it stays as far as it got.
 */
KXResult KX_PerformanceOutput(const char* name, const char* path,
                              const StatisticalCommand* ctl0First,
                              const StatisticalCommand* ctl0Second,
                              const StatisticalCommand* ctl1First,
                              const StatisticalCommand* ctl1Second);

/**
 * Writes the differences between two samples as a numbered block: the interval, then for each
 * controller a table of the selected logical units and their totals.
 * @param name The unit, which says how many logical units and controllers there are.
 * @param path The file to write.
 * @param ctl0First The earlier sample of controller 0; its time begins the interval.
 * @param ctl0Second The later one; its time ends the interval.
 * @param ctl1First The earlier sample of controller 1; may be null on a SINGLE unit.
 * @param ctl1Second The later one; may be null on a SINGLE unit.
 * @param number The block's number.
 * @param selection A byte for each logical unit that the model can have; exactly 1 selects it.
 * @param append A ::KXOutputMode.
 * @retval QELM_E_CANNOT_OPEN The file cannot be opened, or there is none to append to.
 * @retval QELM_E_FILE_IO It cannot be written; it stays as far as it got.
 */
KXResult KX_PerformanceOutputLU(const char* name, const char* path,
                                const StatisticalCommand* ctl0First,
                                const StatisticalCommand* ctl0Second,
                                const StatisticalCommand* ctl1First,
                                const StatisticalCommand* ctl1Second, int number,
                                const unsigned char* selection, int append);

QELM_END_DECLS

#endif
