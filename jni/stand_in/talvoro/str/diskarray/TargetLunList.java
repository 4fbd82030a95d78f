package talvoro.str.diskarray;

/** The record TargetLunList of {@code <qelm/target_id.h>}. */
public class TargetLunList {
  @Size(128) public byte[] lun = new byte[128];
}
