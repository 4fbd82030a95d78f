package talvoro.str.diskarray;

/** The record StatisticalUnit of {@code <qelm/statistics.h>}. */
public class StatisticalUnit {
  public int battery;
  public int ps;
  public int fan;
  public int upst;
  public int backup_power;
}
