package talvoro.str.diskarray;

/** The record WZTargetLunList of {@code <qelm/wizard.h>}. */
public class WZTargetLunList {
  @Size(128) public byte[] lun = new byte[128];
}
