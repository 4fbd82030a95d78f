package talvoro.str.diskarray;

/** The record StatisticalDriveRestoration of {@code <qelm/statistics.h>}. */
public class StatisticalDriveRestoration {
  public int inter_cnt;
  public int back_cnt;
  public int system_cnt;
}
