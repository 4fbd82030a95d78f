package talvoro.str.diskarray;

/** The record PortOption of {@code <qelm/host_options.h>}. */
public class PortOption {
  @Size(2) public PortOptionCtlInfo[] ctl;
}
