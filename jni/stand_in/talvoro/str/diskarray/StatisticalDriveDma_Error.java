package talvoro.str.diskarray;

/** The record StatisticalDriveDma_Error of {@code <qelm/statistics.h>}. */
public class StatisticalDriveDma_Error {
  public int dma_error;
  public int drr_error;
  public int bus_error;
  public int la_error;
}
