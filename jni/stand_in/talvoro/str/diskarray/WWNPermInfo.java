package talvoro.str.diskarray;

/** The record WWNPermInfo of {@code <qelm/wwn_security.h>}. */
public class WWNPermInfo {
  @Size(17) public String node_name;
  @Size(17) public String port_name;
  @Size(64) public byte[] lun_security_bitmap = new byte[64];
}
