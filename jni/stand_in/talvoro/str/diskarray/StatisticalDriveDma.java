package talvoro.str.diskarray;

/** The record StatisticalDriveDma of {@code <qelm/statistics.h>}. */
public class StatisticalDriveDma {
  public int dma_retry;
  public int dma_path_retry;
  public int drr_retry;
  @Size(6) public StatisticalDriveDma_Error[] error;
}
