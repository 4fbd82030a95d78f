package talvoro.str.diskarray;

/** The record StatisticalCacheMemory of {@code <qelm/statistics.h>}. */
public class StatisticalCacheMemory {
  public int battery;
  public int threshold;
  @Size(32) public int[] correct_err;
  @Size({32, 18}) public int[][] segment;
}
