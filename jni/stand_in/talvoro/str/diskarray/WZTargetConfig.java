package talvoro.str.diskarray;

/** The record WZTargetConfig of {@code <qelm/wizard.h>}. */
public class WZTargetConfig {
  @SignedByte public int single;
  @Size(16) public byte[] multi = new byte[16];
  @Size(16) public WZTargetLunList[] mapping;
}
