package talvoro.str.diskarray;

/** The record InitHGList of {@code <qelm/host_groups.h>}. */
public class InitHGList {
  @Size(2) public InitHGCtlList[] ctl;
}
