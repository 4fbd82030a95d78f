package talvoro.str.diskarray;

/** The record StatisticalHostSpc_Info of {@code <qelm/statistics.h>}. */
public class StatisticalHostSpc_Info {
  public int retry;
  public int err_threshold;
  public int err_count;
}
