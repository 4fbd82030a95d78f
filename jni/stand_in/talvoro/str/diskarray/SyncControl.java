package talvoro.str.diskarray;

/** The record SyncControl of {@code <qelm/sync_control.h>}. */
public class SyncControl {
  @Size(4) public SyncPort[] port_val;
}
