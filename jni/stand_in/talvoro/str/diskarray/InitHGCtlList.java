package talvoro.str.diskarray;

/** The record InitHGCtlList of {@code <qelm/host_groups.h>}. */
public class InitHGCtlList {
  @Size(2) public InitHGPortList[] port;
}
