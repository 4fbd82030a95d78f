package talvoro.str.diskarray;

/** The record StatisticalDriveSpc of {@code <qelm/statistics.h>}. */
public class StatisticalDriveSpc {
  public int retry;
  public int err_threshold;
  @Size(6) public int[] err_count;
}
