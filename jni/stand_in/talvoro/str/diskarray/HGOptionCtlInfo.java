package talvoro.str.diskarray;

/** The record HGOptionCtlInfo of {@code <qelm/host_options.h>}. */
public class HGOptionCtlInfo {
  @Size(2) public HGOptionPortInfo[] port;
}
