package talvoro.str.diskarray;

/** The record StatisticalHostCommand_Info of {@code <qelm/statistics.h>}. */
public class StatisticalHostCommand_Info {
  public int read_count;
  public int write_count;
}
