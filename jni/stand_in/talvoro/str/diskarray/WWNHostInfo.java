package talvoro.str.diskarray;

/** The record WWNHostInfo of {@code <qelm/wwn_security.h>}. */
public class WWNHostInfo {
  @Size(17) public String node_name;
  @Size(17) public String port_name;
  @UnsignedByte public int hostflag;
  public int hg_number;
  @Size(9) public String wname;
}
