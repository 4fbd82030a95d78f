package talvoro.str.diskarray;

/** The record HGCtlInfo of {@code <qelm/host_groups.h>}. */
public class HGCtlInfo {
  @Size(2) public HGPortInfo[] port;
}
