package talvoro.str.diskarray;

/** The record NowWZPortOptions of {@code <qelm/running_options.h>}. */
public class NowWZPortOptions {
  @Size({3, 2}) public int[][] mode;
  public int hp2_support;
}
