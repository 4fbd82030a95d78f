package talvoro.str.diskarray;

/** The record StatisticalCache of {@code <qelm/statistics.h>}. */
public class StatisticalCache {
  public int wrt_inhcnt;
  public int wrt_outhcnt;
  public int seqwr_bufcnt;
  public int seg_lock_cnt;
}
