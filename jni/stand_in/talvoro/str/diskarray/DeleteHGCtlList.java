package talvoro.str.diskarray;

/** The record DeleteHGCtlList of {@code <qelm/host_groups.h>}. */
public class DeleteHGCtlList {
  @Size(2) public DeleteHGPortList[] port;
}
