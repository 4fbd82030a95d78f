package talvoro.str.diskarray;

/** The record StatisticalCommand_Info of {@code <qelm/performance.h>}. */
public class StatisticalCommand_Info {
  public int read_count;
  public int write_count;
  public int read_cache;
  public int write_cache;
}
