package talvoro.str.diskarray;

/** The record DeleteHGList of {@code <qelm/host_groups.h>}. */
public class DeleteHGList {
  @Size(2) public DeleteHGCtlList[] ctl;
}
