package talvoro.str.diskarray;

/** The record StatisticalDrive of {@code <qelm/statistics.h>}. */
public class StatisticalDrive {
  public int err_rtry;
  @Size({15, 15}) public StatisticalDrive_Info[][] drive;
}
