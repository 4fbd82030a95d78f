package talvoro.str.diskarray;

/** The record TargetConfig of {@code <qelm/target_id.h>}. */
public class TargetConfig {
  @SignedByte public int single;
  @Size(16) public byte[] multi = new byte[16];
  @Size(16) public TargetLunList[] mapping;
}
