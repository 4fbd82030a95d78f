package talvoro.str.diskarray;

/** The record HGOptionInfo of {@code <qelm/host_options.h>}. */
public class HGOptionInfo {
  public int option;
  @Size(2) public int[] option2;
  public int option3;
}
