package talvoro.str.diskarray;

/** The record StatisticalHostDma of {@code <qelm/statistics.h>}. */
public class StatisticalHostDma {
  public int err_rtry;
  public int dma_errcnt;
  public int bus_errcnt;
  public int la_errcnt;
}
