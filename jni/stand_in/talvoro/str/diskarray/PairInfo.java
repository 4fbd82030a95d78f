package talvoro.str.diskarray;

/** The record PairInfo of {@code <qelm/pairs.h>}. */
public class PairInfo {
  public int option;
  public int pair_count;
  public int mirror_enable_count;
  @Size(256) public PairLUInfo[] lu;
}
