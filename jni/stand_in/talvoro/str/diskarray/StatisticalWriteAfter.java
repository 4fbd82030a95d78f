package talvoro.str.diskarray;

/** The record StatisticalWriteAfter of {@code <qelm/statistics.h>}. */
public class StatisticalWriteAfter {
  public int raid0_stripe_cnt;
  @Size({15, 15}) public int[][] raid0_stripe_job;
  public int raid5_stripe_cnt;
  @Size({15, 15}) public int[][] raid5_stripe_job;
  @Size({15, 15}) public int[][] stripe_job_rmw;
  @Size({15, 15}) public int[][] stripe_job_partial;
  @Size({15, 15}) public StatisticalWriteAfter_PDEVInfo[][] pdev;
}
