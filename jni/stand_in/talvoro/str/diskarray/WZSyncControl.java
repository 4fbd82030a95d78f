package talvoro.str.diskarray;

/** The record WZSyncControl of {@code <qelm/wizard.h>}. */
public class WZSyncControl {
  @Size(4) public WZSyncPort[] port_val;
}
