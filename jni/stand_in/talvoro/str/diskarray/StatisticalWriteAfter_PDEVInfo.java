package talvoro.str.diskarray;

/** The record StatisticalWriteAfter_PDEVInfo of {@code <qelm/statistics.h>}. */
public class StatisticalWriteAfter_PDEVInfo {
  public int gather_prc_cnt;
  public int gather_max;
  public int gather_min;
  public int gather_cnt;
}
