package talvoro.str.diskarray;

/** The record HGOption of {@code <qelm/host_options.h>}. */
public class HGOption {
  public int HostGroupValid;
  @Size(2) public HGOptionCtlInfo[] ctl;
}
