package talvoro.str.diskarray;

/** The record WWNHGPortInfo of {@code <qelm/wwn_security.h>}. */
public class WWNHGPortInfo {
  @UnsignedByte public int security;
  public int wwn_count;
  @Size(128) public WWNHostInfo[] wwn;
}
